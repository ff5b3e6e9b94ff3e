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

// The shipped spreads that every language folder holds under the same name, shown under a name
// from the language pack. The first seven are never listed from the common folder, nor are the
// three added with them later; a common "7 chakras" is listed like any spread of the user's.
struct BuiltInSpread {
    const char* name;
    Text display;
    bool keptOutOfCommon;
};
const std::array<BuiltInSpread, 11> builtIns = {{
    {"Seven Cards Ellipse", Text::BuiltInSpreadFirst, true},
    {"Relationship", Text(int(Text::BuiltInSpreadFirst) + 1), true},
    {"Question", Text(int(Text::BuiltInSpreadFirst) + 2), true},
    {"Round Table", Text(int(Text::BuiltInSpreadFirst) + 3), true},
    {"Single Card", Text(int(Text::BuiltInSpreadFirst) + 4), true},
    {"Monthly", Text(int(Text::BuiltInSpreadFirst) + 5), true},
    {"Financial Bottom Line", Text(int(Text::BuiltInSpreadFirst) + 6), true},
    {"Celtic Cross", Text::SpreadCelticCross, true},
    {"Horseshoe", Text::SpreadHorseshoe, true},
    {"Past Present Future", Text::SpreadPastPresentFuture, true},
    {"7 chakras", Text::SpreadSevenChakras, false},
}};

// The Russian folder keeps three built-ins under Russian names, shown as they are; each stands
// for the English one beside it.
const std::array<std::pair<const char*, const char*>, 3> russianBuiltIns = {{
    {"Семикарточный эллипс", "Seven Cards Ellipse"},
    {"Отношения", "Relationship"},
    {"Вопрос", "Question"},
}};

const std::array<QStringList, 4>& catalogueGroups() {
    static const std::array<QStringList, 4> groups = [] {
        std::array<QStringList, 4> g;
        for (std::size_t i = 0; i < russianBuiltIns.size(); ++i)
            g[i] = QStringList{QString::fromUtf8(russianBuiltIns[i].second),
                               QString::fromUtf8(russianBuiltIns[i].first)};
        g[3] = QStringList{QStringLiteral("7 chakras")};
        return g;
    }();
    return groups;
}

const BuiltInSpread* builtIn(const QString& name) {
    for (const BuiltInSpread& b : builtIns)
        if (name == QString::fromUtf8(b.name)) return &b;
    return nullptr;
}

bool keptOutOfCommon(const QString& name) {
    const BuiltInSpread* b = builtIn(name);
    return b && b->keptOutOfCommon;
}

// The Russian name for an English built-in name and the other way round, letter case ignored;
// empty for any other.
QString russianCounterpart(const QString& name) {
    for (const auto& [russian, english] : russianBuiltIns) {
        const QString r = QString::fromUtf8(russian);
        const QString e = QString::fromUtf8(english);
        if (name.compare(r, Qt::CaseInsensitive) == 0) return e;
        if (name.compare(e, Qt::CaseInsensitive) == 0) return r;
    }
    return QString();
}

QString findIgnoringCase(const QStringList& catalogue, const QString& name) {
    if (catalogue.contains(name)) return name;
    for (const QString& entry : catalogue)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    return QString();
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
            if (!keptOutOfCommon(name) && !common.contains(name)) common << name;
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
    const BuiltInSpread* b = builtIn(innerName);
    return b ? texts.text(b->display) : innerName;
}

QStringList offeredSpreads(const QStringList& catalogue, const ProgramFolders& folders,
                           const QString& language) {
    QStringList offered;
    for (const QString& name : catalogue)
        if (!folders.spreadFile(language, name).isEmpty()) offered << name;
    return offered;
}

QString resolveSpreadName(const QString& name, const QStringList& catalogue,
                          const InterfaceTexts& texts, const ProgramFolders& folders,
                          const QString& language) {
    QString found = findIgnoringCase(catalogue, name);
    if (!found.isEmpty()) return found;
    for (const QString& entry : catalogue)
        if (GiveSpreadName(texts, entry).compare(name, Qt::CaseInsensitive) == 0) return entry;
    const QString counterpart = russianCounterpart(name);
    if (!counterpart.isEmpty()) {
        found = findIgnoringCase(catalogue, counterpart);
        if (!found.isEmpty()) return found;
    }
    if (!folders.spreadFileInAnyLanguage(language, name).isEmpty()) return name;
    return QString();
}

QString UnicName(quint32 tickCount) {
    return QStringLiteral("report") + QString::number(tickCount);
}

} // namespace core
