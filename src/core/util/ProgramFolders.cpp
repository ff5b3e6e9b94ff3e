/*
 * Maps the program's data files to paths. Lookups go to the per-user folder user_ first, when it
 * is set, and then to the data folder dir_. chain lists folders in that order, and resolve picks
 * the first place where a file exists. Pack files fall back from the chosen language to English.
 * Spreads are looked for in the common Spreads folder, then in the language's subfolder, then in
 * other languages'. Names isPlainName refuses give an empty path, and paths for writing are built
 * under writeDir.
 */
#include "ProgramFolders.h"

#include "core/util/TextFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace core {
namespace {

const QString english = QStringLiteral("English");
const QString spreadEnding = QStringLiteral(".spread");

QString deckRelative(const QString& deck) {
    // An empty result means isPlainName refused the name; callers then give up or fall back to
    // English.
    return isPlainName(deck) ? QStringLiteral("Pics/") + deck + u'/' : QString();
}

QString packRelative(const QString& language) {
    return isPlainName(language) ? QStringLiteral("Langs/") + language + u'/' : QString();
}

} // namespace

ProgramFolders ProgramFolders::forProgram(const QString& appDir) {
    const QDir app(appDir);
    const bool dataBeside =
        app.exists(QStringLiteral("Langs")) || app.exists(QStringLiteral("Pics"));
    // A writable folder holding Langs or Pics beside the program is passed alone, without user and
    // scratch folders.
    if (dataBeside && QFileInfo(appDir).isWritable()) return ProgramFolders(appDir);
    QString data = appDir;
    // With no data beside the program, an installed ../share/quorvane folder is used if it exists.
    // Otherwise, and also when the data beside it is read-only, the program folder stays the data
    // folder.
    if (!dataBeside) {
        const QString installed = QDir::cleanPath(appDir + QStringLiteral("/../share/quorvane"));
        if (QFileInfo(installed).isDir()) data = installed;
    }
    const QString user =
        QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                        QStringLiteral("/quorvane"));
    const QString scratch =
        QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                        QStringLiteral("/quorvane"));
    // User data and scratch files go under the platform's generic data and cache locations, each
    // in a quorvane folder.
    return ProgramFolders(data, user, scratch);
}

QString ProgramFolders::meaningFileName(int card, bool reversed) {
    // Card 5 gives "5.txt", reversed "5r.txt".
    return QString::number(card) + (reversed ? QStringLiteral("r.txt") : QStringLiteral(".txt"));
}

QString ProgramFolders::resolve(const QString& relative) const {
    if (relative.isEmpty()) return QString();
    if (!user_.isEmpty()) {
        const QString own = user_ + u'/' + relative;
        if (QFileInfo::exists(own)) return own;
    }
    // The data folder's path is returned even when nothing is there, so a non-empty result does
    // not mean the file exists.
    return dir_ + u'/' + relative;
}

QStringList ProgramFolders::chain(const QString& relative) const {
    QStringList folders;
    if (!user_.isEmpty()) folders << user_ + u'/' + relative;
    folders << dir_ + u'/' + relative;
    return folders;
}

QStringList ProgramFolders::picsFolders() const {
    return chain(QStringLiteral("Pics"));
}

bool ProgramFolders::hasDeck(const QString& deck) const {
    const QString folder = deckRelative(deck);
    if (folder.isEmpty()) return false;
    for (const QString& place : chain(folder))
        if (QFileInfo(place).isDir()) return true;
    return false;
}

QString ProgramFolders::cardPicture(const QString& deck, int card) const {
    const QString folder = deckRelative(deck);
    if (folder.isEmpty()) return QString();
    const QString name = folder + QString::number(card);
    for (const QString& place : chain(name))
        for (const QString& ending : cardPictureEndings())
            if (QFileInfo::exists(place + ending)) return place + ending;
    // Each folder is tried with .jpg and then .png; when none exists, the .jpg path in the data
    // folder is returned anyway.
    return dir_ + u'/' + name + cardPictureEndings().front();
}

const QStringList& ProgramFolders::cardPictureEndings() {
    static const QStringList endings{QStringLiteral(".jpg"), QStringLiteral(".png")};
    return endings;
}

QString ProgramFolders::deckMeaning(const QString& deck, int card, bool reversed) const {
    const QString folder = deckRelative(deck);
    return folder.isEmpty() ? QString() : resolve(folder + meaningFileName(card, reversed));
}

QString ProgramFolders::deckMeaningForWriting(const QString& deck, int card, bool reversed) const {
    const QString folder = deckRelative(deck);
    return folder.isEmpty() ? QString()
                            : writeDir() + u'/' + folder + meaningFileName(card, reversed);
}

QStringList ProgramFolders::langsFolders() const {
    return chain(QStringLiteral("Langs"));
}

QString ProgramFolders::packFile(const QString& language, const QString& fileName) const {
    const QString own = packRelative(language);
    if (!own.isEmpty()) {
        const QString path = resolve(own + fileName);
        if (QFileInfo::exists(path)) return path;
    }
    // Falls back to English when the language's file is absent or isPlainName refuses the
    // language; englishPackFile gives empty when English lacks the file too.
    return englishPackFile(fileName);
}

QString ProgramFolders::englishPackFile(const QString& fileName) const {
    const QString path = resolve(packRelative(english) + fileName);
    return QFileInfo::exists(path) ? path : QString();
}

QString ProgramFolders::packMeaning(const QString& language, int card, bool reversed) const {
    const QString file = QStringLiteral("Texts/") + meaningFileName(card, reversed);
    const QString own = packRelative(language);
    if (!own.isEmpty()) {
        const QString path = resolve(own + file);
        if (QFileInfo::exists(path)) return path;
    }
    // Unlike packFile, the English fallback is returned unchecked, so it may name a missing file.
    return resolve(packRelative(english) + file);
}

QString ProgramFolders::packMeaningsForWriting(const QString& language) const {
    const QString own = packRelative(language);
    return own.isEmpty() ? QString() : writeDir() + u'/' + own + QStringLiteral("Texts/");
}

QString ProgramFolders::packHelp(const QString& language, const QString& fileName) const {
    const QString own = packRelative(language);
    // No English fallback here.
    return own.isEmpty() ? QString() : resolve(own + fileName);
}

QStringList ProgramFolders::spreadFolders() const {
    return chain(QStringLiteral("Spreads"));
}

QStringList ProgramFolders::languageSpreadFolders(const QString& language) const {
    return isPlainName(language) ? chain(QStringLiteral("Spreads/") + language) : QStringList();
}

QString ProgramFolders::spreadFile(const QString& language, const QString& name) const {
    if (!isPlainName(name)) return QString();
    const QString file = name + spreadEnding;
    // The common Spreads folders win over the language's own, and in each list the per-user folder
    // wins over the data folder.
    for (const QString& folder : spreadFolders())
        if (QFileInfo(folder + u'/' + file).isFile()) return folder + u'/' + file;
    for (const QString& folder : languageSpreadFolders(language))
        if (QFileInfo(folder + u'/' + file).isFile()) return folder + u'/' + file;
    return QString();
}

QString ProgramFolders::spreadFileInAnyLanguage(const QString& language,
                                                const QString& name) const {
    const QString own = spreadFile(language, name);
    // Found, or a name isPlainName refuses: no other language is tried.
    if (!own.isEmpty() || !isPlainName(name)) return own;
    // English is tried first, then every subfolder of a Spreads folder in name order, each once;
    // the requested language is skipped because spreadFile already searched it.
    QStringList languages{english};
    for (const QString& folder : spreadFolders())
        for (const QString& entry :
             QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            if (!languages.contains(entry)) languages << entry;
    const QString file = name + spreadEnding;
    for (const QString& other : languages) {
        if (other == language) continue;
        for (const QString& folder : languageSpreadFolders(other))
            if (QFileInfo(folder + u'/' + file).isFile()) return folder + u'/' + file;
    }
    return QString();
}

QString ProgramFolders::spreadForWriting(const QString& name) const {
    // Always the writable folder, whether or not a copy exists elsewhere.
    return isPlainName(name) ? writeDir() + QStringLiteral("/Spreads/") + name + spreadEnding
                             : QString();
}

QString ProgramFolders::saved() const {
    return writeDir() + QStringLiteral("/Saved");
}

QStringList ProgramFolders::savedFolders() const {
    return chain(QStringLiteral("Saved"));
}

QString ProgramFolders::temp() const {
    // Without a scratch folder, temporary files go to Temp under the data folder.
    return scratch_.isEmpty() ? dir_ + QStringLiteral("/Temp") : scratch_;
}

QString ProgramFolders::helpFile() const {
    return dir_ + QStringLiteral("/Tarot.hlp");
}

QString ProgramFolders::officeProfile() {
    // A fixed place in the cache location, apart from the data folders.
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/quorvane/office-profile");
}

} // namespace core
