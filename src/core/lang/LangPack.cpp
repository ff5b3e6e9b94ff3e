#include "LangPack.h"

#include "core/lang/ExtraDeckTitles.h"
#include "core/util/ProgramFolders.h"
#include "core/util/TextFiles.h"

#include <QFileInfo>

#include <array>

namespace core {

namespace {

// The languages the program ships: the pack's folder, the language in Qt's terms and its name in
// its own words.
struct ShippedLanguage {
    const char* folder;
    QLocale::Language language;
    const char* ownName;
};
const std::array<ShippedLanguage, 5> shippedLanguages = {{
    {"English", QLocale::English, "English"},
    {"Russian", QLocale::Russian, "Русский"},
    {"French", QLocale::French, "Français"},
    {"German", QLocale::German, "Deutsch"},
    {"Spanish", QLocale::Spanish, "Español"},
}};

const ShippedLanguage* shippedLanguage(const QString& folder) {
    for (const ShippedLanguage& l : shippedLanguages)
        if (folder == QLatin1String(l.folder)) return &l;
    return nullptr;
}

} // namespace

QString firstLanguage(QLocale::Language language) {
    for (const ShippedLanguage& l : shippedLanguages)
        if (l.language == language) return QString::fromLatin1(l.folder);
    return QStringLiteral("English");
}

std::optional<QLocale> packLocale(const QString& language) {
    const ShippedLanguage* l = shippedLanguage(language);
    if (!l) return std::nullopt;
    return QLocale(l->language);
}

QString ownLanguageName(const QString& language) {
    const ShippedLanguage* l = shippedLanguage(language);
    return l ? QString::fromUtf8(l->ownName) : language;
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

void SetTitles(std::array<QString, MaxCards>& titles, const ProgramFolders& folders,
               const TitleOptions& options) {
    if (options.numberofextracards != 0) {
        const QStringList& fixed = fixedExtraDeckTitles();
        for (int n = 0; n < MaxCards; ++n)
            titles[n] = fixed[n];
        return;
    }
    const QString cards = QStringLiteral("Cards.lng");
    const QString file = folders.packFile(options.language, cards);
    // A pack file that cannot be read (one far too large among them) counts as missing.
    const auto readLines = [](const QString& path) -> std::optional<QStringList> {
        if (path.isEmpty()) return std::nullopt;
        const auto read = readTextLines(path, TextLimit::LanguageFile);
        return read ? std::optional(*read) : std::nullopt;
    };
    auto lines = readLines(file);
    const QString english = folders.englishPackFile(cards);
    if (!lines && english != file) lines = readLines(english);
    int card = 0;
    for (int i = 0; i < 96 && card < FullDeckCount; ++i) {
        if (!lineSelected(i, options.Strength11, options.ThalmerStyle)) continue;
        // A short file leaves the titles it cannot give empty.
        titles[card++] = lines && i < lines->size() ? trimControls((*lines)[i]) : QString();
    }
}

QString packHelpFile(const ProgramFolders& folders, const QString& language,
                     const QString& current) {
    const QString hlp = folders.packHelp(language, QStringLiteral("Tarot.hlp"));
    if (hlp.isEmpty()) return current;
    QString help = current;
    if (QFileInfo::exists(hlp)) help = hlp;
    const QString chm = folders.packHelp(language, QStringLiteral("Tarot.chm"));
    if (language == QLatin1String("Russian") && QFileInfo::exists(chm)) help = chm;
    return help;
}

QString contentsHelpFile(const ProgramFolders& folders, const QString& language) {
    const QString chm = folders.packHelp(language, QStringLiteral("Tarot.chm"));
    return chm.isEmpty() ? folders.packHelp(QStringLiteral("English"), QStringLiteral("Tarot.chm"))
                         : chm;
}

} // namespace core
