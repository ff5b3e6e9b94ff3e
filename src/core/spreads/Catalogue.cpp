#include "Catalogue.h"

#include "core/app/ProgramState.h"
#include "core/util/TextFiles.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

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

QStringList buildCatalogue(const QString& tarotDir, const QString& langu) {
    QStringList spreads;
    if (isPlainName(langu))
        spreads << spreadNamesIn(tarotDir + QStringLiteral("/Spreads/") + langu);
    for (const QString& name : spreadNamesIn(tarotDir + QStringLiteral("/Spreads")))
        if (!isBuiltIn(name)) spreads << name;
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

QString GiveSpreadName(const ProgramState& state, const QString& innerName) {
    for (int i = 0; i < int(builtIn.size()); ++i)
        if (innerName == QString::fromUtf8(builtIn[i])) return state.text(139 + i);
    return innerName;
}

QString UnicName(quint32 tickCount) {
    return QStringLiteral("report") + QString::number(tickCount);
}

QString spreadFilePath(const QString& tarotDir, const QString& langu, const QString& name) {
    if (!isPlainName(name)) return QString();
    const QString common =
        tarotDir + QStringLiteral("/Spreads/") + name + QStringLiteral(".spread");
    if (QFileInfo(common).isFile()) return common;
    if (!isPlainName(langu)) return QString();
    const QString own =
        tarotDir + QStringLiteral("/Spreads/") + langu + u'/' + name + QStringLiteral(".spread");
    return QFileInfo(own).isFile() ? own : QString();
}

bool ParseSpread(ProgramState& state, const QString& sprName, int windowWidth) {
    const QString path = spreadFilePath(state.TarotDir, state.langu, sprName);
    if (path.isEmpty()) return false;
    auto read = readFileBytes(path, TextLimit::SpreadFile);
    if (!read) return false;
    QByteArray bytes = *read;
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) return false;
    if (!state.spp.readLines(splitLines(text))) return false;
    return state.spp.layOut(windowWidth, state.ShowCardWidth);
}

bool SaveLayout(const ProgramState& state, const TSpreadParser& spp, const QString& sprname,
                int windowWidth) {
    if (!isPlainName(sprname)) return false;
    const QString folder = state.TarotDir + QStringLiteral("/Spreads");
    if (!QFileInfo(folder).isDir()) return false;
    return writeTextLines(folder + u'/' + sprname + QStringLiteral(".spread"),
                          spp.fileLines(windowWidth));
}

} // namespace core
