// Spread files: read and laid out for narrow, ordinary and wide windows, then written back.
#include "FuzzSupport.h"
#include "core/spreads/Spread.h"
#include "core/spreads/SpreadFiles.h"
#include "core/util/ProgramFolders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString dir = fuzzFolder().path();
    putFile(dir + QStringLiteral("/Spreads/Fuzz.spread"), data, size);
    const core::ProgramFolders folders(dir);
    for (int width : {120, 1024, 1281}) {
        core::Spread spp;
        spp.clear();
        core::ParseSpread(spp, folders, QStringLiteral("English"), QStringLiteral("Fuzz"), width,
                          87);
        (void)spp.fileLines(width);
        for (int i = 0; i < spp.count(); ++i)
            (void)spp.positionTitle(i);
    }
    return 0;
}
