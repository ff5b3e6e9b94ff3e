#include "DeckChoice.h"

#include "core/util/ProgramFolders.h"
#include "core/util/TextFiles.h"

#include <algorithm>

namespace core {

QStringList deckEntries(const ProgramFolders& folders) {
    QStringList entries;
    for (const QString& folder : folders.picsFolders())
        for (const QString& name : visibleEntries(folder))
            if (!entries.contains(name)) entries << name;
    // Names that differ only in letter case keep a fixed order between them.
    std::sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return entries;
}

} // namespace core
