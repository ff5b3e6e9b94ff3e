#include "LanguageChoice.h"

#include "core/util/ProgramFolders.h"
#include "core/util/TextFiles.h"

namespace core {

QStringList languageEntries(const ProgramFolders& folders) {
    return visibleEntries(folders.langs());
}

} // namespace core
