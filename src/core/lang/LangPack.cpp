#include "LangPack.h"

#include "core/app/ProgramState.h"
#include "core/lang/ExtraDeckTitles.h"
#include "core/util/TextFiles.h"

#include <QFileInfo>

namespace core {

QString firstLanguage(QLocale::Language language) {
    switch (language) {
    case QLocale::Russian:
        return QStringLiteral("Russian");
    case QLocale::French:
        return QStringLiteral("French");
    case QLocale::German:
        return QStringLiteral("German");
    case QLocale::Spanish:
        return QStringLiteral("Spanish");
    default:
        return QStringLiteral("English");
    }
}

QString packFile(const QString& tarotDir, const QString& langu, const QString& fileName) {
    if (isPlainName(langu)) {
        const QString own = tarotDir + QStringLiteral("/Langs/") + langu + u'/' + fileName;
        if (isFileWithin(own, TextLimit::LanguageFile)) return own;
    }
    const QString english = tarotDir + QStringLiteral("/Langs/English/") + fileName;
    return isFileWithin(english, TextLimit::LanguageFile) ? english : QString();
}

void loadInterfaceTexts(ProgramState& state) {
    const QString file = packFile(state.TarotDir, state.langu, QStringLiteral("List.lng"));
    if (file.isEmpty()) return;
    state.langlist = readTextLines(file, TextLimit::LanguageFile).value_or(QStringList());
}

const QStringList& fixedExtraDeckTitles() {
    static const QStringList titles = [] {
        QStringList list;
        for (const char* title : ExtraDeckTitles)
            list << QString::fromLatin1(title);
        return list;
    }();
    return titles;
}

namespace {

// Whether line i of Cards.lng gives a title under the naming options.
bool lineSelected(int i, bool strength11, bool thalmer) {
    if (i == 8 || i == 12) return strength11;
    if (i == 9 || i == 13) return !strength11;
    // The four court-card blocks of each suit: the second naming first, then the traditional one.
    for (int first : {34, 52, 70, 88}) {
        if (i >= first && i < first + 4) return thalmer;
        if (i >= first + 4 && i < first + 8) return !thalmer;
    }
    return true;
}

} // namespace

void SetTitles(ProgramState& state) {
    if (state.numberofextracards != 0) {
        const QStringList& fixed = fixedExtraDeckTitles();
        for (int n = 0; n < MaxCards; ++n)
            state.CdTitle[n] = fixed[n];
        return;
    }
    const QString file = packFile(state.TarotDir, state.langu, QStringLiteral("Cards.lng"));
    const QStringList lines =
        file.isEmpty() ? QStringList()
                       : readTextLines(file, TextLimit::LanguageFile).value_or(QStringList());
    int card = 0;
    for (int i = 0; i < 96 && card < FullDeckCount; ++i) {
        if (!lineSelected(i, state.Strength11, state.ThalmerStyle)) continue;
        // A short file leaves the titles it cannot give empty.
        state.CdTitle[card++] = i < lines.size() ? trimControls(lines[i]) : QString();
    }
}

QString packHelpFile(const ProgramState& state, const QString& current) {
    if (!isPlainName(state.langu)) return current;
    const QString dir = state.TarotDir + QStringLiteral("/Langs/") + state.langu + u'/';
    QString help = current;
    if (QFileInfo::exists(dir + QStringLiteral("Tarot.hlp")))
        help = dir + QStringLiteral("Tarot.hlp");
    if (state.langu == QLatin1String("Russian") &&
        QFileInfo::exists(dir + QStringLiteral("Tarot.chm")))
        help = dir + QStringLiteral("Tarot.chm");
    return help;
}

QString contentsHelpFile(const ProgramState& state) {
    const QString name = isPlainName(state.langu) ? state.langu : QStringLiteral("English");
    return state.TarotDir + QStringLiteral("/Langs/") + name + QStringLiteral("/Tarot.chm");
}

} // namespace core
