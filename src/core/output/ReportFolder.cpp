#include "ReportFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

namespace core {
namespace {

const QString prefix = QStringLiteral("report-");
const QString lockEnding = QStringLiteral(".in-use");
constexpr qint64 OldAfterSeconds = 24 * 60 * 60;
constexpr qint64 JustMadeSeconds = 60;

// The mark of a folder in use lies beside it: a lock that names the running program holding it.
// A lock whose program has ended counts as free, whatever its age.
std::unique_ptr<QLockFile> takeLock(const QString& folder) {
    auto lock = std::make_unique<QLockFile>(folder + lockEnding);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return nullptr;
    return lock;
}

} // namespace

std::unique_ptr<ReportFolder> ReportFolder::create(const QString& scratch) {
    if (!QDir().mkpath(scratch)) return nullptr;
    QTemporaryDir made(scratch + u'/' + prefix + QStringLiteral("XXXXXX"));
    if (!made.isValid()) return nullptr;
    auto lock = takeLock(made.path());
    if (!lock) return nullptr;
    made.setAutoRemove(false);
    return std::unique_ptr<ReportFolder>(new ReportFolder(made.path(), std::move(lock)));
}

ReportFolder::ReportFolder(QString path, std::unique_ptr<QLockFile> lock)
    : path_(std::move(path)), lock_(std::move(lock)) {}

ReportFolder::~ReportFolder() {
    QDir(path_).removeRecursively();
    lock_->unlock();
}

bool isReportFolderMark(const QString& fileName) {
    return fileName.startsWith(prefix) && fileName.endsWith(lockEnding);
}

void removeOldReportFolders(const QString& scratch, const QDateTime& now) {
    const QDir dir(scratch);
    const QFileInfoList folders = dir.entryInfoList(
        {prefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& folder : folders) {
        const QString path = folder.absoluteFilePath();
        const qint64 age = folder.lastModified().secsTo(now);
        // A folder another copy has only just made is marked a moment later.
        if (age < JustMadeSeconds && !QFileInfo::exists(path + lockEnding)) continue;
        if (age > OldAfterSeconds || takeLock(path)) QDir(path).removeRecursively();
    }
    // Marks whose folder has gone: taking a free one removes it.
    const QStringList marks = dir.entryList({prefix + u'*' + lockEnding}, QDir::Files);
    for (const QString& mark : marks) {
        const QString folder = dir.filePath(mark.chopped(lockEnding.size()));
        if (!QFileInfo::exists(folder)) takeLock(folder);
    }
}

} // namespace core
