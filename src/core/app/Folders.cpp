#include "Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace core {

void createWorkFolders(const QString& tarotDir) {
    QDir().mkpath(tarotDir + QStringLiteral("/Saved"));
    QDir().mkpath(tarotDir + QStringLiteral("/Temp"));
}

QString dialogStartFolder(const QString& tarotDir) {
    const QString saved = tarotDir + QStringLiteral("/Saved");
    return QFileInfo(saved).isDir() ? saved + u'/' : tarotDir;
}

void emptyTempFolder(const QString& tarotDir) {
    QDir temp(tarotDir + QStringLiteral("/Temp"));
    if (!temp.exists()) return;
    const QStringList files = temp.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : files)
        QFile::remove(temp.filePath(name));
}

} // namespace core
