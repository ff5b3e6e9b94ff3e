#include "LanguageChoice.h"

#include <QDir>

namespace core {

QStringList languageEntries(const QString& tarotDir) {
    const QDir langs(tarotDir + QStringLiteral("/Langs"));
    QStringList entries;
    const QStringList all = langs.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString& name : all)
        if (!name.startsWith(u'.')) entries << name;
    return entries;
}

} // namespace core
