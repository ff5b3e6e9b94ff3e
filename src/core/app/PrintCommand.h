#pragma once

#include "core/output/ReportRequest.h"

#include <QLocale>

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Clock;
class ShellOpener;
namespace office {
class OfficeBridge;
}
} // namespace platform

namespace core {

struct ProgramState;
class ReportFolder;
class ReportDialogs;
class TableDialogs;

// A copy of what the reports need from the table, taken on the window's side.
ReportRequest reportRequest(const ProgramState& state);

// Keeps a page made in the scratch folder: the page and its pictures are copied into a folder of
// their own in Saved, named like the reading; the page takes that name too. The kept page's
// path, or nothing when it cannot be kept.
QString keepPage(const ReportRequest& request, const QString& page);

// Readings > Print...: the print settings, then the chosen report.
class PrintCommand {
public:
    using OfficeSource = std::function<std::shared_ptr<platform::office::OfficeBridge>()>;

    PrintCommand(ProgramState& state, TableDialogs& dialogs, ReportDialogs& reports,
                 platform::ShellOpener& opener, const platform::Clock& clock, OfficeSource office);
    // Removes the folders of the pages made in this run.
    ~PrintCommand();

    // What the command takes from the machine when it runs; tests put in their own.
    std::function<QString()> today;     // today's date in the user's short format
    std::function<int()> pixelsPerInch; // the screen's logical pixels per inch
    // The picture of position i as the table shows it (null when it has none).
    std::function<QImage(int)> shownPicture;
    // Readies the office and a document in it, in the language given, in the background: when
    // the print settings show the Writer kind, and again after each Writer document for the next.
    std::function<void(const QLocale&)> prepareOffice;

    // Asks for the print settings, then makes the chosen report of the reading on the table.
    void print();

private:
    ReportOutcome run(ReportRequest request);
    ReportOutcome make(const ReportRequest& request);
    // The message of a failed report, with the file that could not be written when that was it.
    void showFailure(const QString& text, const WriteOutcome& written);
    // Hands the report to the desktop; when no program opens it, the user is told where it is.
    void openReport(const ReportRequest& request, const QString& file);
    void tellReportPlace(const ReportRequest& request, QString file);

    ProgramState& st;
    TableDialogs& dialogs_;
    ReportDialogs& reports_;
    platform::ShellOpener& opener_;
    const platform::Clock& clock_;
    OfficeSource office_;
    std::vector<std::unique_ptr<ReportFolder>> pages_; // the folders of the pages made so far
};

} // namespace core
