#include "LanguageChoice.h"

#include "core/util/TextFiles.h"

namespace core {

QStringList languageEntries(const QString& tarotDir) {
    return visibleEntries(tarotDir + QStringLiteral("/Langs"));
}

} // namespace core
