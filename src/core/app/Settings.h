#pragma once

#include "core/util/FileWriter.h"

#include <QLocale>

namespace platform {
class SettingsStore;
}

namespace core {

struct ProgramState;

// Reads the stored settings into the state, by the reading rules of each value. The defaults of
// start-up must already be in place: a missing number leaves its field as it is. Window and
// picture sizes are fitted to the screen (state.windowSize) by fitSizesToScreen().
// `interfaceLanguage` chooses the first language when none is stored.
void readSettings(ProgramState& state, const platform::SettingsStore& store,
                  QLocale::Language interfaceLanguage);

// Writes every value, whether it changed or not; the meaning window's sizes as sizesToStore()
// gives them.
WriteOutcome writeSettings(const ProgramState& state, platform::SettingsStore& store);

} // namespace core
