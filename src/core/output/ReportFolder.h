#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

class QLockFile;

namespace core {

// One report's own folder in the scratch folder ("report-" and a unique part), so that two
// reports, or two running copies of the program, never share a picture or a page. The folder is
// marked as in use for as long as this object lives, and removed with it.
class ReportFolder {
public:
    // A new folder in `scratch`; nothing when it cannot be made.
    static std::unique_ptr<ReportFolder> create(const QString& scratch);
    ~ReportFolder();
    ReportFolder(const ReportFolder&) = delete;
    ReportFolder& operator=(const ReportFolder&) = delete;

    const QString& path() const { return path_; }

private:
    ReportFolder(QString path, std::unique_ptr<QLockFile> lock);

    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

// At start-up: removes the report folders that earlier runs left in `scratch` (a run that was
// killed keeps its folders): every one that no running copy of the program uses, and any older
// than a day. Nothing else in the scratch folder is touched.
void removeOldReportFolders(const QString& scratch, const QDateTime& now);

// Whether a file in the scratch folder is the mark of a report folder (which only its own
// program removes).
bool isReportFolderMark(const QString& fileName);

} // namespace core
