#include "UserData.h"

#include "core/util/ProgramFolders.h"
#include "core/util/TextFiles.h"
#include "core/util/TextLimits.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

namespace core {
namespace {

const QString saved = QStringLiteral("Saved");
const QString spreads = QStringLiteral("Spreads");
const QString pics = QStringLiteral("Pics");
const QString langs = QStringLiteral("Langs");
const QString texts = QStringLiteral("Texts");
const QString settingsFolder = QStringLiteral("Settings");
const QString settingsFile = QStringLiteral("Tarot.reg");

// Saved readings may lie in folders of the user's own, but not endlessly deep.
constexpr int MostSavedFolders = 8;

bool isMeaningFileName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2})r?\\.txt$"));
    const auto match = pattern.match(name);
    return match.hasMatch() && match.captured(1).toInt() <= 78;
}

bool endsWith(const QString& name, const char* ending) {
    return name.endsWith(QLatin1String(ending), Qt::CaseInsensitive) &&
           name.size() > qsizetype(qstrlen(ending));
}

// A part of a name: a plain name that is not hidden.
bool isShownPart(const QString& part) {
    return isPlainName(part) && !part.startsWith(u'.');
}

void addFiles(QList<UserFile>& out, UserFileKind kind, const QString& root, const QString& folder,
              const QStringList& names) {
    for (const QString& name : names) {
        const QString path = root + u'/' + folder + u'/' + name;
        if (QFileInfo(path).isFile()) out.append({kind, folder + u'/' + name, path});
    }
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QStringList foldersIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

QString settingsArchiveName() {
    return settingsFolder + u'/' + settingsFile;
}

qint64 userFileLimit(UserFileKind kind) {
    switch (kind) {
    case UserFileKind::Reading:
        return TextLimit::ReadingFile;
    case UserFileKind::Spread:
        return TextLimit::SpreadFile;
    case UserFileKind::DeckMeaning:
    case UserFileKind::PackMeaning:
        return TextLimit::MeaningText;
    case UserFileKind::Settings:
        return 1 << 20;
    }
    return 0;
}

QList<UserFile> collectUserData(const ProgramFolders& folders) {
    const QString root = folders.writeDir();
    QList<UserFile> out;

    const QString savedRoot = root + u'/' + saved;
    QStringList readings;
    QDirIterator it(savedRoot, {QStringLiteral("*.reading")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = QDir(savedRoot).relativeFilePath(it.next());
        if (userFileForArchiveName(saved + u'/' + relative, folders)) readings << relative;
    }
    readings.sort();
    addFiles(out, UserFileKind::Reading, root, saved, readings);

    QStringList ownSpreads;
    for (const QString& name : filesIn(root + u'/' + spreads))
        if (endsWith(name, ".spread") && isShownPart(name)) ownSpreads << name;
    addFiles(out, UserFileKind::Spread, root, spreads, ownSpreads);

    for (const QString& deck : foldersIn(root + u'/' + pics)) {
        QStringList meanings = filesIn(root + u'/' + pics + u'/' + deck);
        meanings.removeIf([](const QString& name) { return !isMeaningFileName(name); });
        if (isShownPart(deck))
            addFiles(out, UserFileKind::DeckMeaning, root, pics + u'/' + deck, meanings);
    }
    for (const QString& language : foldersIn(root + u'/' + langs)) {
        const QString folder = langs + u'/' + language + u'/' + texts;
        QStringList meanings = filesIn(root + u'/' + folder);
        meanings.removeIf([](const QString& name) { return !isMeaningFileName(name); });
        if (isShownPart(language)) addFiles(out, UserFileKind::PackMeaning, root, folder, meanings);
    }
    return out;
}

std::optional<UserFile> userFileForArchiveName(const QString& name, const ProgramFolders& folders) {
    const QStringList parts = name.split(u'/');
    for (const QString& part : parts)
        if (!isShownPart(part)) return std::nullopt;
    const QString& last = parts.last();
    std::optional<UserFileKind> kind;
    if (parts.size() >= 2 && parts.size() <= MostSavedFolders + 2 && parts[0] == saved &&
        endsWith(last, ".reading"))
        kind = UserFileKind::Reading;
    else if (parts.size() == 2 && parts[0] == spreads && endsWith(last, ".spread"))
        kind = UserFileKind::Spread;
    else if (parts.size() == 3 && parts[0] == pics && isMeaningFileName(last))
        kind = UserFileKind::DeckMeaning;
    else if (parts.size() == 4 && parts[0] == langs && parts[2] == texts && isMeaningFileName(last))
        kind = UserFileKind::PackMeaning;
    else if (name == settingsArchiveName())
        kind = UserFileKind::Settings;
    if (!kind) return std::nullopt;
    const QString path =
        *kind == UserFileKind::Settings ? QString() : folders.writeDir() + u'/' + name;
    return UserFile{*kind, name, path};
}

} // namespace core
