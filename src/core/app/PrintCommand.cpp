#include "PrintCommand.h"

#include "core/app/ProgramState.h"
#include "core/app/ReportDialogs.h"
#include "core/app/TableDialogs.h"
#include "core/lang/FailureMessage.h"
#include "core/output/HtmlReport.h"
#include "core/output/PdfReport.h"
#include "core/output/ReportFolder.h"
#include "core/output/ReportText.h"
#include "core/output/WriterExport.h"
#include "core/spreads/Catalogue.h"
#include "core/spreads/SpreadArea.h"
#include "platform/Clock.h"
#include "platform/ShellOpener.h"
#include "platform/office/OfficeBridge.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace core {

ReportRequest reportRequest(const ProgramState& st) {
    ReportRequest r;
    r.folders = st.folders;
    r.DeskName = st.DeskName;
    r.langu = st.langu;
    r.spp = st.reading().spp;
    r.sprName = st.reading().sprName;
    r.spreadTitle = GiveSpreadName(st.texts, st.reading().sprName);
    r.CdTitle = st.CdTitle;
    r.reversedWord = st.text(Text::ReversedWord);
    r.print = st.print;
    const SpreadAreaLayout area =
        spreadAreaLayout(st.reading().spp, st.windowWidth(), st.ShowCardWidth, st.ShowCardHeight);
    r.cardSize = area.position;
    r.markerTop = area.marker.top();
    r.extraCardDeck = st.numberofextracards != 0;
    return r;
}

PrintCommand::PrintCommand(ProgramState& state, TableDialogs& dialogs, ReportDialogs& reports,
                           platform::ShellOpener& opener, const platform::Clock& clock,
                           OfficeSource office)
    : today([] { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat); }),
      pixelsPerInch([] { return 96; }), st(state), dialogs_(dialogs), reports_(reports),
      opener_(opener), clock_(clock), office_(std::move(office)) {}

void PrintCommand::print() {
    if (!rowDealt(st.reading().phase) || st.reading().CurrentCard < st.reading().spp.count()) {
        dialogs_.showMessage(st.text(Text::NoCompleteReading));
        return;
    }
    const PrintSettings current = st.print;
    const std::optional<PrintSettings> chosen = reports_.choosePrintSettings(current, [this] {
        if (prepareOffice) prepareOffice(documentLanguage(st.langu));
    });
    if (!chosen) return;
    st.print = *chosen;

    ReportRequest request = reportRequest(st);
    request.today = today();
    request.pixelsPerInch = pixelsPerInch();
    request.tickCount = clock_.tickCount();
    if (shownPicture)
        for (int i = 0; i < st.reading().spp.count(); ++i)
            request.shownPictures << shownPicture(i);
    const ReportOutcome outcome = run(request);
    switch (outcome.failure) {
    case ReportOutcome::Failure::None:
    case ReportOutcome::Failure::Cancelled:
        break;
    case ReportOutcome::Failure::HtmlFile:
        showFailure(st.text(Text::HtmlFailed), outcome.written);
        break;
    case ReportOutcome::Failure::Writer:
        showFailure(st.text(Text::WriterFailed), outcome.written);
        break;
    case ReportOutcome::Failure::Pdf:
        showFailure(st.text(Text::PdfFailed), outcome.written);
        break;
    }
    if (outcome.failure == ReportOutcome::Failure::None && outcome.openFile)
        openReport(request, outcome.file);
}

void PrintCommand::openReport(const ReportRequest& request, const QString& file) {
    // The answer may come later, from the event loop; the command lives as long as the window.
    opener_.askHandlerFor(file, nullptr, [this, request, file](bool known) {
        if (known && opener_.openFile(file)) return;
        tellReportPlace(request, file);
    });
}

void PrintCommand::tellReportPlace(const ReportRequest& request, QString file) {
    // A page in the scratch folder goes when the program ends, unless the user keeps it.
    bool canKeep = request.print.printtype == PrintSettings::Html;
    for (;;) {
        switch (reports_.tellReportPlace(file, canKeep)) {
        case ReportDialogs::PlaceChoice::Close:
            return;
        case ReportDialogs::PlaceChoice::OpenFolder:
            opener_.openFile(QFileInfo(file).absolutePath());
            return;
        case ReportDialogs::PlaceChoice::Keep: {
            const QString kept = keepPage(request, file);
            if (kept.isEmpty()) {
                dialogs_.showMessage(st.text(Text::CouldNotWrite));
                return;
            }
            file = kept;
            canKeep = false;
            break;
        }
        }
    }
}

QString keepPage(const ReportRequest& request, const QString& page) {
    const QString folder = keptReportPath(request, request.folders.saved(), QString());
    if (folder.isEmpty() || !QDir().mkpath(folder)) return QString();
    const QDir scratch = QFileInfo(page).dir();
    const QString kept = folder + u'/' + QFileInfo(folder).fileName() + QStringLiteral(".htm");
    for (const QString& name : scratch.entryList(QDir::Files)) {
        const QString to = scratch.filePath(name) == page ? kept : folder + u'/' + name;
        QFile from(scratch.filePath(name));
        if (!from.open(QIODevice::ReadOnly) || !writeWholeFile(to, from.readAll())) {
            QDir(folder).removeRecursively();
            return QString();
        }
    }
    return kept;
}

PrintCommand::~PrintCommand() = default;

void PrintCommand::showFailure(const QString& text, const WriteOutcome& written) {
    dialogs_.showMessage(failureMessage(text, written, st.texts));
}

ReportOutcome PrintCommand::run(ReportRequest request) {
    // Each report makes its pictures and page in a folder of its own.
    std::unique_ptr<ReportFolder> folder = ReportFolder::create(st.folders.temp());
    if (!folder) {
        ReportOutcome failed;
        failed.failure =
            request.print.printtype == PrintSettings::Html  ? ReportOutcome::Failure::HtmlFile
            : request.print.printtype == PrintSettings::Pdf ? ReportOutcome::Failure::Pdf
                                                            : ReportOutcome::Failure::Writer;
        return failed;
    }
    request.scratch = folder->path();
    ReportOutcome outcome = make(request);
    // The page is read by the browser after it has been handed over: its folder stays until the
    // program ends. The pictures of the other reports are inside their files by now.
    if (request.print.printtype == PrintSettings::Html &&
        outcome.failure == ReportOutcome::Failure::None)
        pages_.push_back(std::move(folder));
    return outcome;
}

ReportOutcome PrintCommand::make(const ReportRequest& request) {
    switch (request.print.printtype) {
    case PrintSettings::Html:
        return reports_.runReport(
            [&request](ReportProgress& progress) { return PrintinHTMLformat(request, progress); });
    case PrintSettings::Pdf:
        return reports_.runReport(
            [&request](ReportProgress& progress) { return PrintinPdfFormat(request, progress); });
    default: {
        const std::shared_ptr<platform::office::OfficeBridge> office = office_();
        if (!office) {
            ReportOutcome failed;
            failed.failure = ReportOutcome::Failure::Writer;
            return failed;
        }
        // Cancel ends the office's call at once: the office may hang.
        const ReportOutcome outcome = reports_.runReport(
            [&request, office](ReportProgress& progress) {
                return ExportinOpenOf(request, *office, progress);
            },
            [office] { office->cancel(); });
        if (outcome.failure == ReportOutcome::Failure::None && prepareOffice)
            prepareOffice(documentLanguage(request.langu));
        return outcome;
    }
    }
}

} // namespace core
