#include "LanguageChoice.h"

#include "core/util/ProgramFolders.h"
#include "core/util/TextFiles.h"

namespace core {

QStringList languageEntries(const ProgramFolders& folders) {
    QStringList entries;
    for (const QString& folder : folders.langsFolders())
        for (const QString& name : visibleEntries(folder))
            if (!entries.contains(name)) entries << name;
    return entries;
}

} // namespace core
