#include "Folders.h"

#include "core/output/ReportFolder.h"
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

void emptyTempFolder(const ProgramFolders& folders) {
    QDir temp(folders.temp());
    if (!temp.exists()) return;
    const QStringList files = temp.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : files)
        if (!isReportFolderMark(name)) QFile::remove(temp.filePath(name));
}

} // namespace core
