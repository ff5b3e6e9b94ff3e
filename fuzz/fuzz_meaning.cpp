// A meaning text file, through the same lookup the meaning window uses.
#include "FuzzSupport.h"
#include "core/deck/CardFiles.h"
#include "core/util/ProgramFolders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString dir = fuzzFolder().path();
    putFile(dir + QStringLiteral("/Pics/Deck/5.txt"), data, size);
    const QString text = core::LoadMeaningText(core::ProgramFolders(dir), QStringLiteral("Deck"),
                                               QStringLiteral("English"), 5, false);
    (void)text;
    return 0;
}
