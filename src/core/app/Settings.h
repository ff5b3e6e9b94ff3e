#pragma once

#include <QLocale>

namespace platform {
class SettingsStore;
}

namespace core {

struct ProgramState;

// Reads the stored settings into the state, by the reading rules of each value. The defaults of
// start-up must already be in place: a missing number leaves its field as it is. Window and
// picture sizes outside reason for the screen (state.windowSize) read as the defaults.
// `interfaceLanguage` chooses the first language when none is stored.
void readSettings(ProgramState& state, const platform::SettingsStore& store,
                  QLocale::Language interfaceLanguage);

// Writes every value, whether it changed or not. False when the store could not be written.
bool writeSettings(const ProgramState& state, platform::SettingsStore& store);

} // namespace core
