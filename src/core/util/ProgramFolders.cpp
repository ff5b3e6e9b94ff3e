#include "ProgramFolders.h"

#include "core/util/TextFiles.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace core {
namespace {

const QString english = QStringLiteral("English");
const QString spreadEnding = QStringLiteral(".spread");

bool isFile(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace

QString ProgramFolders::meaningFileName(int card, bool reversed) {
    return QString::number(card) + (reversed ? QStringLiteral("r.txt") : QStringLiteral(".txt"));
}

QString ProgramFolders::pics() const {
    return dir_ + QStringLiteral("/Pics");
}

QString ProgramFolders::deck(const QString& deck) const {
    return isPlainName(deck) ? pics() + u'/' + deck + u'/' : QString();
}

QString ProgramFolders::cardPicture(const QString& deckName, int card) const {
    const QString folder = deck(deckName);
    return folder.isEmpty() ? QString() : folder + QString::number(card) + QStringLiteral(".jpg");
}

QString ProgramFolders::deckMeaning(const QString& deckName, int card, bool reversed) const {
    const QString folder = deck(deckName);
    return folder.isEmpty() ? QString() : folder + meaningFileName(card, reversed);
}

QString ProgramFolders::langs() const {
    return dir_ + QStringLiteral("/Langs");
}

QString ProgramFolders::pack(const QString& language) const {
    return isPlainName(language) ? langs() + u'/' + language + u'/' : QString();
}

QString ProgramFolders::englishPack() const {
    return pack(english);
}

QString ProgramFolders::packFile(const QString& language, const QString& fileName) const {
    const QString own = pack(language);
    if (!own.isEmpty() && QFileInfo::exists(own + fileName)) return own + fileName;
    const QString fallback = englishPack() + fileName;
    return QFileInfo::exists(fallback) ? fallback : QString();
}

QString ProgramFolders::packMeanings(const QString& language) const {
    const QString folder = pack(language);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("Texts/");
}

QString ProgramFolders::packMeaning(const QString& language, int card, bool reversed) const {
    const QString file = meaningFileName(card, reversed);
    const QString own = packMeanings(language);
    if (!own.isEmpty() && QFileInfo::exists(own + file)) return own + file;
    return packMeanings(english) + file;
}

QString ProgramFolders::packHelp(const QString& language, const QString& fileName) const {
    const QString folder = pack(language);
    return folder.isEmpty() ? QString() : folder + fileName;
}

QString ProgramFolders::spreads() const {
    return dir_ + QStringLiteral("/Spreads");
}

QString ProgramFolders::languageSpreads(const QString& language) const {
    return isPlainName(language) ? spreads() + u'/' + language : QString();
}

QString ProgramFolders::commonSpreadFile(const QString& name) const {
    return isPlainName(name) ? spreads() + u'/' + name + spreadEnding : QString();
}

QString ProgramFolders::spreadFile(const QString& language, const QString& name) const {
    const QString common = commonSpreadFile(name);
    if (common.isEmpty()) return QString();
    if (isFile(common)) return common;
    const QString folder = languageSpreads(language);
    if (folder.isEmpty()) return QString();
    const QString own = folder + u'/' + name + spreadEnding;
    return isFile(own) ? own : QString();
}

QString ProgramFolders::saved() const {
    return dir_ + QStringLiteral("/Saved");
}

QString ProgramFolders::temp() const {
    return dir_ + QStringLiteral("/Temp");
}

QString ProgramFolders::helpFile() const {
    return dir_ + QStringLiteral("/Tarot.hlp");
}

QString ProgramFolders::officeProfile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/quorvane/office-profile");
}

} // namespace core
