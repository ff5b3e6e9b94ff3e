// Archives to restore: opened, listed, checked and planned (every entry of the user's data
// unpacked in memory and compared with the files here); nothing is written.
#include "FuzzSupport.h"
#include "core/backup/Restore.h"
#include "core/util/ProgramFolders.h"

#include <cstring>

namespace {

const core::ProgramFolders& folders() {
    static const core::ProgramFolders f = [] {
        const QString d = fuzzFolder().path();
        const char spread[] = "1\n0,0,one\n";
        putFile(d + QStringLiteral("/shipped/Spreads/English/One.spread"),
                reinterpret_cast<const uint8_t*>(spread), strlen(spread));
        putFile(d + QStringLiteral("/shipped/Pics/Velloran/0.txt"),
                reinterpret_cast<const uint8_t*>("x"), 1);
        putFile(d + QStringLiteral("/shipped/Langs/English/List.lng"),
                reinterpret_cast<const uint8_t*>("x"), 1);
        putFile(d + QStringLiteral("/user/Saved/a.reading"), reinterpret_cast<const uint8_t*>("a"),
                1);
        return core::ProgramFolders(d + QStringLiteral("/shipped"), d + QStringLiteral("/user"),
                                    d + QStringLiteral("/cache"));
    }();
    return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const core::RestorePlan plan = core::planRestoreFromBytes(bytes, folders(), "settings");
    // A refused archive plans nothing; a sound one plans every file it holds.
    if (plan.verdict.refused() && !plan.items.isEmpty()) __builtin_trap();
    (void)plan.settings();
    return 0;
}
