// A meaning text file, through the same lookup the meaning window uses.
#include "FuzzSupport.h"
#include "core/app/ProgramState.h"
#include "core/deck/CardFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString dir = fuzzFolder().path();
    putFile(dir + QStringLiteral("/Pics/Deck/5.txt"), data, size);
    core::ProgramState state;
    state.TarotDir = dir;
    state.DeskName = QStringLiteral("Deck");
    state.langu = QStringLiteral("English");
    const QString text = core::LoadMeaningText(state, 5, false);
    (void)text;
    return 0;
}
