#include "Catalogue.h"

#include "core/lang/InterfaceTexts.h"
#include "core/util/ProgramFolders.h"
#include "core/util/TextFiles.h"

#include <QCollator>
#include <QDir>

#include <algorithm>
#include <array>

namespace core {
namespace {

// The seven built-in English names, shown under texts 139 to 145 and never listed from the
// common folder.
const std::array<const char*, 7> builtIn = {"Seven Cards Ellipse",  "Relationship", "Question",
                                            "Round Table",          "Single Card",  "Monthly",
                                            "Financial Bottom Line"};

const std::array<QStringList, 4>& catalogueGroups() {
    static const std::array<QStringList, 4> groups = {
        QStringList{QStringLiteral("Seven Cards Ellipse"), QStringLiteral("Семикарточный эллипс")},
        QStringList{QStringLiteral("Relationship"), QStringLiteral("Отношения")},
        QStringList{QStringLiteral("Question"), QStringLiteral("Вопрос")},
        QStringList{QStringLiteral("7 chakras")}};
    return groups;
}

bool isBuiltIn(const QString& name) {
    return std::any_of(builtIn.begin(), builtIn.end(),
                       [&](const char* b) { return name == QString::fromUtf8(b); });
}

} // namespace

QStringList spreadNamesIn(const QString& folder) {
    QStringList names;
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("*.spread")}, QDir::Files, QDir::NoSort);
    for (const QString& f : files)
        if (f.endsWith(QLatin1String(".spread"), Qt::CaseInsensitive))
            names << f.left(f.size() - 7);
    return names;
}

QStringList buildCatalogue(const ProgramFolders& folders, const QString& language) {
    // A spread of the per-user folders stands in for the program's of the same name.
    QStringList own;
    for (const QString& folder : folders.languageSpreadFolders(language))
        for (const QString& name : spreadNamesIn(folder))
            if (!own.contains(name)) own << name;
    QStringList common;
    for (const QString& folder : folders.spreadFolders())
        for (const QString& name : spreadNamesIn(folder))
            if (!isBuiltIn(name) && !common.contains(name)) common << name;
    QStringList spreads = own + common;
    return ArrangeSpreads(spreads);
}

QStringList ArrangeSpreads(QStringList spreads) {
    spreads.removeIf([](const QString& s) { return s.isEmpty() || s == QLatin1String(" "); });
    QStringList result;
    for (const QStringList& group : catalogueGroups()) {
        for (qsizetype i = 0; i < spreads.size();) {
            if (group.contains(spreads[i])) {
                result << spreads.takeAt(i);
            } else {
                ++i;
            }
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(spreads.begin(), spreads.end(), [&](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    return result + spreads;
}

QString GiveSpreadName(const InterfaceTexts& texts, const QString& innerName) {
    for (int i = 0; i < int(builtIn.size()); ++i)
        if (innerName == QString::fromUtf8(builtIn[i]))
            return texts.text(Text(int(Text::BuiltInSpreadFirst) + i));
    return innerName;
}

QString UnicName(quint32 tickCount) {
    return QStringLiteral("report") + QString::number(tickCount);
}

} // namespace core
