// The settings file: every value read by its rules from whatever the file holds.
#include "FuzzSupport.h"
#include "core/app/ProgramState.h"
#include "core/app/Settings.h"
#include "platform/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString file = fuzzFolder().filePath(QStringLiteral("Tarot.reg"));
    putFile(file, data, size);
    platform::SettingsStore store(file);
    core::ProgramState state;
    core::readSettings(state, store, QLocale::English);
    return 0;
}
