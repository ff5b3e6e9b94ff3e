// Opens the windows of printing on a display and saves a screenshot of each, for looking at
// them: the print settings, the progress of a report with its Cancel, the message when no
// program opens a report (with and without Keep), and the message of a reading whose deck is
// missing:
//   xvfb-run -a -s "-screen 0 1024x768x24" build/tools/screens/quorvane-report-screens OUT
//   [Language] [Deck]
#include "ScreenSupport.h"
#include "core/app/ProgramState.h"
#include "core/app/ReportDialogs.h"
#include "core/app/TableOperations.h"
#include "ui/app/DialogHost.h"
#include "ui/output/PrintFrm.h"
#include "ui/output/ReportRunner.h"

#include <QMessageBox>
#include <QPushButton>
#include <QThread>

#include <atomic>

namespace {

QString out;
QString prefix;

void shot(const QString& name) {
    screens::shot(out, prefix + name, 250);
}

// Runs `act` on the first modal window of type T once it is up.
template <typename T> void whenOpen(std::function<void(T*)> act) {
    screens::whenModal(T::staticMetaObject.className(),
                       [act](QWidget* w) { act(static_cast<T*>(w)); });
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const screens::Arguments args(argc, argv);
    if (!args.valid) return 2;
    out = args.out;
    prefix = screens::shotPrefix(args.language);
    screens::Table table(args.language, args.deck);
    ui::TForm1& w = *table.window;
    screens::wait(300);
    auto& st = w.state();

    // A reading of the first spread with its cards face up, and a comment of its own.
    screens::startInput(w, st.spreads().value(0));
    for (int i = 0; i < st.reading().spp.count(); ++i)
        w.operations().layCard(i, (i * 11 + 3) % 78, i % 3 == 1);
    w.operations().setComment(QStringLiteral("Will the new house bring us luck?"));

    core::PrintSettings current{
        core::PrintSettings::Writer, true, false, true, true, st.print.tcomm};
    whenOpen<ui::TForm18>([](ui::TForm18* d) {
        shot("print-settings");
        d->reject();
    });
    w.dialogs().choosePrintSettings(current, {});

    // A report that waits until it is cancelled.
    std::atomic_bool stop = false;
    whenOpen<ui::ReportProgressWindow>([](ui::ReportProgressWindow* p) {
        shot("report-progress");
        p->Button1->click();
    });
    w.dialogs().runReport(
        [&stop](core::ReportProgress& progress) {
            progress.step(core::ReportStep::StartingOffice);
            for (int i = 0; i < 500 && !stop; ++i)
                QThread::msleep(10);
            core::ReportOutcome outcome;
            outcome.failure = core::ReportOutcome::Failure::Cancelled;
            return outcome;
        },
        [&stop] { stop = true; });

    const QString page = st.folders.temp() + QStringLiteral("/report-a1b2c3/report4242.htm");
    whenOpen<QMessageBox>([](QMessageBox* box) {
        shot("report-place-page");
        box->reject();
    });
    w.dialogs().tellReportPlace(page, true);
    whenOpen<QMessageBox>([](QMessageBox* box) {
        shot("report-place-pdf");
        box->reject();
    });
    w.dialogs().tellReportPlace(st.folders.saved() + QStringLiteral("/13.12.2026 - ") +
                                    st.reading().sprName + QStringLiteral(".pdf"),
                                false);

    whenOpen<QMessageBox>([](QMessageBox* box) {
        shot("reading-deck-missing");
        box->reject();
    });
    w.dialogs().showMessage(st.text(core::Text::ReadingDeckMissing) +
                            QStringLiteral(" 'Marseille 1760'."));
    return 0;
}
