#include "Folders.h"

#include "core/output/ReportFolder.h"
#include "core/util/FileWriter.h"
#include "core/util/ProgramFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace core {

void createWorkFolders(const ProgramFolders& folders) {
    QDir().mkpath(folders.saved());
    QDir().mkpath(folders.temp());
}

QString dialogStartFolder(const ProgramFolders& folders) {
    const QString saved = folders.saved();
    return QFileInfo(saved).isDir() ? saved + u'/' : folders.tarotDir();
}

void removeUnfinishedSaves(const ProgramFolders& folders, const QString& settingsFile) {
    const QString root = folders.writeDir();
    QStringList places = {folders.saved(), root + QStringLiteral("/Spreads"), folders.temp()};
    // Meanings are saved into the decks' folders and the packs' Texts folders.
    const QDir pics(root + QStringLiteral("/Pics"));
    for (const QString& deck : pics.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        places << pics.filePath(deck);
    const QDir langs(root + QStringLiteral("/Langs"));
    for (const QString& pack : langs.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        places << langs.filePath(pack) + QStringLiteral("/Texts");
    if (!settingsFile.isEmpty()) places << QFileInfo(settingsFile).absolutePath();
    for (const QString& place : places)
        removeUnfinishedWrites(place);
}

void emptyTempFolder(const ProgramFolders& folders) {
    QDir temp(folders.temp());
    if (!temp.exists()) return;
    const QStringList files = temp.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : files)
        if (!isReportFolderMark(name)) QFile::remove(temp.filePath(name));
}

} // namespace core
