// Spread files: read and laid out for narrow, ordinary and wide windows, then written back.
#include "FuzzSupport.h"
#include "core/app/ProgramState.h"
#include "core/spreads/Catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString dir = fuzzFolder().path();
    putFile(dir + QStringLiteral("/Spreads/Fuzz.spread"), data, size);
    for (int width : {120, 1024, 1281}) {
        core::ProgramState state;
        state.TarotDir = dir;
        state.spp.ResetParser();
        core::ParseSpread(state, QStringLiteral("Fuzz"), width);
        (void)state.spp.fileLines(width);
        for (int i = 0; i < state.spp.CdCount; ++i)
            (void)state.spp.positionTip(i);
    }
    return 0;
}
