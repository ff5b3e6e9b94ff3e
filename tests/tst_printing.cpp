#include "FakeOffice.h"
#include "FakeTable.h"
#include "ReadingForTests.h"
#include "RecordingOpener.h"
#include "ReportFixture.h"
#include "TableFixture.h"
#include "core/app/PrintCommand.h"
#include "core/app/ProgramState.h"
#include "core/app/ReportDialogs.h"
#include "core/app/TableOperations.h"
#include "core/lang/TextIds.h"
#include "core/output/ReportFolder.h"
#include "core/output/WriterExport.h"
#include "platform/Clock.h"
#include "platform/ShellOpener.h"
#include "ui/app/TableFrm.h"
#include "ui/output/PrintFrm.h"
#include "ui/output/ReportRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLockFile>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace core;
using namespace reportfixture;

namespace {

struct FakeReports : ReportDialogs {
    std::optional<PrintSettings> answer;
    QList<PrintSettings> shown;
    bool writerChosen = false; // the user chooses the Writer kind in the dialog
    QStringList places;        // the reports whose place was told, with "keep" where offered
    QList<PlaceChoice> placeAnswers;
    std::optional<PrintSettings>
    choosePrintSettings(const PrintSettings& current,
                        const std::function<void()>& writerShown) override {
        shown << current;
        if (writerChosen) writerShown();
        return answer;
    }
    PlaceChoice tellReportPlace(const QString& path, bool canKeep) override {
        places << path + (canKeep ? " keep" : "");
        return placeAnswers.isEmpty() ? PlaceChoice::Close : placeAnswers.takeFirst();
    }
    ReportOutcome runReport(const ReportWork& work, const std::function<void()>&) override {
        SilentProgress progress;
        return work(progress);
    }
};

struct FixedClock : platform::Clock {
    qint64 nowMs() const override { return 777; }
};

// Answers the next modal dialog with a key pressed in the widget `pick` chooses.
void pressInDialog(Qt::Key key, std::function<QWidget*(ui::TForm18*)> pick) {
    QTimer::singleShot(0, [key, pick] {
        auto* dialog = qobject_cast<ui::TForm18*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QWidget* target = pick(dialog);
        target->setFocus();
        QTest::keyClick(target, key);
    });
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    ProgramState st;
    FakeTable table;
    FakeReports reports;
    RecordingOpener opener;
    FixedClock clock;
    std::shared_ptr<FakeOffice> office;
    std::unique_ptr<PrintCommand> command;

    // A complete reading of three cards on a 1024-pixel table.
    void freshTable() {
        command.reset();
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        layProgramFolder(dir.path(), {3, 5, 7});
        const ReportRequest r = reading(dir.path(), {3, 5, 7});
        st = freshState(dir.path());
        st.DeskName = r.DeskName;
        readingOf(st).spp = r.spp;
        readingOf(st).sprName = r.sprName;
        st.CdTitle = r.CdTitle;
        readingOf(st).phase = core::TablePhase::Complete;
        readingOf(st).CurrentCard = 3;
        st.print.tcomm = "13.12.2026";
        table = FakeTable();
        reports = FakeReports();
        opener = RecordingOpener();
        office = std::make_shared<FakeOffice>();
        command = std::make_unique<PrintCommand>(st, table, reports, opener, clock,
                                                 [this] { return office; });
        command->today = [] { return QStringLiteral("13.12.2026"); };
    }

    PrintSettings settings(int kind) {
        PrintSettings s;
        s.printtype = kind;
        s.printview = true;
        s.printschema = true;
        s.printexpl = true;
        s.tcomm = "my question";
        return s;
    }

private slots:
    void init() { freshTable(); }

    void needsACompleteReading() {
        readingOf(st).CurrentCard = 2;
        command->print();
        QCOMPARE(table.messages, QStringList{"T92"});
        QVERIFY(reports.shown.isEmpty());
    }

    void cancelChangesNothing() {
        st.print.printtype = 1;
        reports.answer.reset();
        command->print();
        QCOMPARE(reports.shown.size(), 1);
        QCOMPARE(reports.shown[0].printtype, 1);
        QCOMPARE(reports.shown[0].tcomm, QStringLiteral("13.12.2026"));
        QCOMPARE(st.print.printtype, 1);
        QVERIFY(opener.opened.isEmpty() && office->calls.isEmpty());
    }

    // OK stores every choice and makes the chosen report at once.
    void okStoresAndDispatches() {
        reports.answer = settings(PrintSettings::Html);
        command->print();
        QCOMPARE(st.print.printtype, 0);
        QVERIFY(st.print.printview && st.print.printschema && !st.print.printbigcards &&
                st.print.printexpl);
        QCOMPARE(st.print.tcomm, QStringLiteral("my question"));
        QCOMPARE(opener.opened.size(), 1);
        QVERIFY(
            QFileInfo(opener.opened[0]).absolutePath().startsWith(dir.path() + "/Temp/report-"));
        QCOMPARE(QFileInfo(opener.opened[0]).fileName(), QStringLiteral("report777.htm"));
        QVERIFY(table.messages.isEmpty());

        reports.answer = settings(PrintSettings::Pdf);
        command->print();
        QCOMPARE(opener.opened.value(1),
                 dir.path() + "/Saved/13.12.2026 - T141.pdf"); // the display name
        QVERIFY(QFileInfo::exists(opener.opened.value(1)));

        reports.answer = settings(PrintSettings::Writer);
        command->print();
        QCOMPARE(office->calls.filter("appendTextPortion T141 (13.12.2026)\r\r | ").size(), 1);
        QCOMPARE(opener.opened.size(), 2); // the office opens its document itself
    }

    // Each report has a folder of its own: a second report leaves the first one's page and
    // pictures as they were. The pages' folders go when the program ends.
    void reportsShareNoFiles() {
        reports.answer = settings(PrintSettings::Html);
        reports.answer->printbigcards = true;
        command->print();
        readingOf(st).spp.laid[0].reversed = true; // the first card turned
        command->print();
        QCOMPARE(opener.opened.size(), 2);
        const QString first = QFileInfo(opener.opened[0]).absolutePath();
        const QString second = QFileInfo(opener.opened[1]).absolutePath();
        QVERIFY(first != second);
        QVERIFY(QFileInfo::exists(opener.opened[0]) && QFileInfo::exists(opener.opened[1]));
        QVERIFY(QImage(first + "/0.jpg") != QImage(second + "/0.jpg"));

        // The PDF's pictures are inside the file: its folder is gone at once.
        reports.answer = settings(PrintSettings::Pdf);
        command->print();
        QCOMPARE(QDir(dir.path() + "/Temp").entryList({"report-*"}, QDir::Dirs).size(), 2);
        command.reset();
        QVERIFY(QDir(dir.path() + "/Temp").entryList({"report-*"}, QDir::Dirs).isEmpty());
    }

    // At start-up the folders of earlier runs go: those no running program holds, and any older
    // than a day. A folder another copy holds stays, and so does everything else in the folder.
    void oldReportFoldersGo() {
        const QString temp = dir.path() + "/Temp";
        const auto held = ReportFolder::create(temp);     // a copy still running
        const auto heldOld = ReportFolder::create(temp);  // running for days
        const QString unlocked = temp + "/report-nolock"; // an older version's, or a half-made
        const QString justMade = temp + "/report-justmade";
        QDir().mkpath(unlocked);
        QDir().mkpath(justMade);
        // A run killed while its folder was held: its mark names a program that has ended.
        const QString killed = temp + "/report-killed";
        QDir().mkpath(killed);
        const pid_t child = fork();
        if (child == 0) {
            QLockFile lock(killed + ".in-use");
            lock.tryLock(0);
            _exit(0); // ends without letting go of the lock
        }
        int status = 0;
        waitpid(child, &status, 0);
        QVERIFY(QFileInfo::exists(killed + ".in-use"));
        testsupport::writeFile(temp + "/loose.txt", "x");
        QDir().mkpath(temp + "/office-profile");
        const QDateTime now = QDateTime::currentDateTime();
        const auto age = [](const QString& path, QDateTime when) {
            const timeval times[2] = {{time_t(when.toSecsSinceEpoch()), 0},
                                      {time_t(when.toSecsSinceEpoch()), 0}};
            QVERIFY(utimes(QFile::encodeName(path).constData(), times) == 0);
        };
        age(heldOld->path(), now.addDays(-2));
        age(unlocked, now.addSecs(-120));

        removeOldReportFolders(temp, now);
        QVERIFY(QFileInfo::exists(held->path()));
        QVERIFY(!QFileInfo::exists(heldOld->path()));
        QVERIFY(!QFileInfo::exists(unlocked));
        QVERIFY(!QFileInfo::exists(killed));
        QVERIFY(!QFileInfo::exists(killed + ".in-use"));
        QVERIFY(QFileInfo::exists(justMade));
        QVERIFY(QFileInfo::exists(temp + "/loose.txt"));
        QVERIFY(QFileInfo::exists(temp + "/office-profile"));
    }

    // No program on the desktop opens the report: the user is told where it is and may open its
    // folder; a page may be kept in Saved, with its pictures, under the reading's name.
    void reportNobodyOpens() {
        opener.handler = false;
        reports.answer = settings(PrintSettings::Html);
        reports.answer->printbigcards = true;
        reports.placeAnswers = {ReportDialogs::PlaceChoice::Keep,
                                ReportDialogs::PlaceChoice::OpenFolder};
        command->print();
        const QString kept = dir.path() + "/Saved/13.12.2026 - T141";
        QCOMPARE(reports.places.size(), 2);
        QVERIFY(reports.places[0].startsWith(dir.path() + "/Temp/report-"));
        QVERIFY(reports.places[0].endsWith("/report777.htm keep"));
        QCOMPARE(reports.places[1], kept + "/13.12.2026 - T141.htm");
        QCOMPARE(opener.opened, QStringList{kept});
        QCOMPARE(QDir(kept).entryList(QDir::Files),
                 (QStringList{"0.jpg", "1.jpg", "1000.png", "13.12.2026 - T141.htm", "2.jpg"}));
        QVERIFY(table.messages.isEmpty());

        // A PDF is in Saved already.
        reports.places.clear();
        opener.opened.clear();
        reports.answer = settings(PrintSettings::Pdf);
        command->print();
        QCOMPARE(reports.places, QStringList{dir.path() + "/Saved/13.12.2026 - T141.pdf"});
        QVERIFY(opener.opened.isEmpty());
    }

    // Choosing the Writer kind starts the office before OK.
    // The office and a document in it are readied, in the interface language, when the print
    // settings show the Writer kind, and again after each Writer document for the next one.
    void writerKindPreparesTheOffice() {
        QStringList prepared;
        command->prepareOffice = [&](const QLocale& language) { prepared << language.name(); };
        st.langu = "German";
        const QString german = documentLanguage("German").name();
        reports.answer.reset();
        command->print();
        QCOMPARE(prepared, QStringList());
        reports.writerChosen = true;
        command->print();
        QCOMPARE(prepared, QStringList{german});
        reports.answer = settings(PrintSettings::Writer);
        command->print();
        QCOMPARE(prepared, QStringList(3, german));
        // After a document that failed the next dialog readies the office again.
        office->failAt = "storeAsURL";
        command->print();
        QCOMPARE(prepared.size(), 4);
    }

    void failuresAreTold_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("HTML") << int(PrintSettings::Html) << "T192";
        QTest::newRow("Writer") << int(PrintSettings::Writer) << "T147";
        QTest::newRow("PDF") << int(PrintSettings::Pdf) << "T177";
    }
    void failuresAreTold() {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // Nothing can be written into Temp, so the spread view fails for every kind.
        QDir(dir.path() + "/Temp").removeRecursively();
        testsupport::writeFile(dir.path() + "/Temp", "not a folder");
        reports.answer = settings(kind);
        command->print();
        QCOMPARE(table.messages, QStringList{message});
        QVERIFY(opener.opened.isEmpty());
    }

    void noOfficeAtAll() {
        command = std::make_unique<PrintCommand>(st, table, reports, opener, clock,
                                                 [] { return nullptr; });
        reports.answer = settings(PrintSettings::Writer);
        command->print();
        QCOMPARE(table.messages, QStringList{"T147"});
    }

    // The dialog shows the state and gives back what it shows; the view kind is kept while
    // greyed out, and every kind takes the comment.
    void dialogRules() {
        PrintSettings current = settings(PrintSettings::Html);
        current.printschema = false;
        current.tcomm = "first\r\nsecond";
        ui::TForm18 dialog(current, st.texts);
        QVERIFY(dialog.htmlButton->isChecked());
        QCOMPARE(dialog.htmlButton->text(), QStringLiteral("T83"));
        QCOMPARE(dialog.pdfButton->text(), QStringLiteral("T176"));
        QVERIFY(dialog.RadioGroup2->isEnabled() && dialog.Memo1->isEnabled());

        dialog.CheckBox1->setChecked(false);
        QVERIFY(!dialog.RadioGroup2->isEnabled());
        int writerShown = 0;
        connect(&dialog, &ui::TForm18::writerShown, [&] { ++writerShown; });
        dialog.writerButton->setChecked(true);
        QCOMPARE(writerShown, 1);
        QCOMPARE(dialog.Label1->text(),
                 QStringLiteral("T%1").arg(int(core::Text::PrintCommentAll)));
        PrintSettings chosen = dialog.settings();
        QCOMPARE(chosen.printtype, int(PrintSettings::Writer));
        QVERIFY(!chosen.printview && !chosen.printschema);
        QCOMPARE(chosen.tcomm, QStringLiteral("first\r\nsecond"));
        QVERIFY(dialog.Memo1->isEnabled() && dialog.Label1->isEnabled());

        dialog.pdfButton->setChecked(true);
        QVERIFY(dialog.Memo1->isEnabled());
        QCOMPARE(dialog.settings().printtype, int(PrintSettings::Pdf));
    }

    void escapeCancelsEverywhere_data() {
        QTest::addColumn<int>("widget");
        for (int w = 0; w < 6; ++w)
            QTest::newRow(qPrintable(QString::number(w))) << w;
    }
    void escapeCancelsEverywhere() {
        QFETCH(int, widget);
        ui::TForm18 dialog(settings(PrintSettings::Html), st.texts);
        pressInDialog(Qt::Key_Escape, [widget](ui::TForm18* d) -> QWidget* {
            QWidget* widgets[] = {d->CheckBox1, d->CheckBox2, d->CheckBox3,
                                  d->Memo1,     d->Button1,   d->Button2};
            return widget < 6 ? widgets[widget] : d;
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }

    void enterOnACheckBoxIsOk() {
        ui::TForm18 dialog(settings(PrintSettings::Html), st.texts);
        pressInDialog(Qt::Key_Return, [](ui::TForm18* d) { return d->CheckBox2; });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    }

    // A slow report leaves the window's events running: the table keeps painting. (How long the
    // window may go without its events is measured by bench_reports.)
    void windowStaysAlive() {
        QWidget window;
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(10);
        const ReportOutcome outcome = ui::runReport(
            [](ReportProgress& progress) {
                progress.step(ReportStep::StartingOffice);
                QThread::msleep(600);
                ReportOutcome done;
                done.file = "made";
                return done;
            },
            {}, st.texts, &window);
        QCOMPARE(outcome.file, QStringLiteral("made"));
        QVERIFY2(ticks > 5, qPrintable(QString::number(ticks)));
    }

    // Cancel in the progress window ends a report that waits on something that does not come
    // (an office that hangs): the wait is ended through `cancel` at once, and the report ends as
    // cancelled, with no message.
    void cancelInTheProgressWindow() {
        QWidget window;
        std::atomic_bool wakeUp = false;
        bool sawCancelled = false;
        QTimer::singleShot(300, [] {
            auto* progress =
                qobject_cast<ui::ReportProgressWindow*>(QApplication::activeModalWidget());
            QVERIFY(progress);
            QCOMPARE(progress->Button1->text(), QStringLiteral("T1"));
            progress->Button1->click();
        });
        QElapsedTimer took;
        took.start();
        const ReportOutcome outcome = ui::runReport(
            [&](ReportProgress& progress) {
                QDeadlineTimer limit(20000);
                while (!wakeUp && !limit.hasExpired())
                    QThread::msleep(5);
                sawCancelled = progress.cancelled();
                ReportOutcome cancelled;
                cancelled.failure = ReportOutcome::Failure::Cancelled;
                return cancelled;
            },
            [&] { wakeUp = true; }, st.texts, &window);
        QVERIFY(sawCancelled);
        QCOMPARE(outcome.failure, ReportOutcome::Failure::Cancelled);
        QVERIFY2(took.elapsed() < 5000, qPrintable(QString::number(took.elapsed())));

        // The Writer document: Cancel reaches the office, and nothing is told or opened.
        struct CancellingReports : FakeReports {
            ReportOutcome runReport(const ReportWork& work,
                                    const std::function<void()>& cancel) override {
                SilentProgress progress;
                progress.stop = true;
                cancel();
                return work(progress);
            }
        } cancelling;
        cancelling.answer = settings(PrintSettings::Writer);
        command = std::make_unique<PrintCommand>(st, table, cancelling, opener, clock,
                                                 [this] { return office; });
        command->print();
        QVERIFY(office->cancelled);
        QVERIFY(table.messages.isEmpty());
        QVERIFY(opener.opened.isEmpty());
        QVERIFY(office->calls.filter("storeAsURL").isEmpty());
    }

    // Readings > Print... in the real window: first with the spread not yet complete, then with a
    // complete reading, through the real dialog to the page handed to the desktop.
    void printFromTheWindow() {
        QTemporaryDir folder;
        testsupport::writeNumberedEnglishPack(folder.path());
        testsupport::writeFile(folder.filePath("Spreads/English/Three.spread"),
                               "3\n0,0,a\n100,0,b\n200,0,c\n");
        for (int n : {3, 5, 7})
            testsupport::writeFile(folder.filePath(QStringLiteral("Pics/Velloran/%1.jpg").arg(n)),
                                   testsupport::jpegBytes(40, 60));
        auto shell = std::make_shared<RecordingOpener>();
        ui::TForm1::Options o;
        o.tarotDir = folder.path();
        o.settingsFile = folder.filePath("settings/Tarot.reg");
        o.screen = QRect(0, 0, 1024, 768);
        o.opener = shell;
        auto writer = std::make_shared<FakeOffice>();
        o.office = [writer] { return writer; };
        ui::TForm1 w(o);
        auto& s = w.state();

        QStringList messages;
        bool html = true;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* open = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(open)) {
                messages << box->text();
                box->done(QMessageBox::Ok);
            } else if (auto* print = qobject_cast<ui::TForm18*>(open)) {
                (html ? print->htmlButton : print->writerButton)->setChecked(true);
                print->Button1->click();
            }
        });
        answer.start(5);
        w.action(ui::Command::Print)->trigger();
        QCOMPARE(messages, QStringList{"T92"});

        w.operations().startInput("Three");
        const int cards[] = {3, 5, 7};
        for (int i = 0; i < 3; ++i)
            QVERIFY(w.operations().layCard(i, cards[i], false));
        QVERIFY(rowDealt(s.reading().phase) && s.reading().CurrentCard == 3);
        w.action(ui::Command::Print)->trigger();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(shell->opened.size(), 1);
        QVERIFY(shell->opened[0].startsWith(folder.filePath("Temp/report-")));
        QVERIFY(QFileInfo::exists(shell->opened[0]));
        QVERIFY(QFileInfo::exists(QFileInfo(shell->opened[0]).dir().filePath("1000.jpg")));

        // A Writer document; the office the program used ends with the window.
        html = false;
        w.action(ui::Command::Print)->trigger();
        QVERIFY(writer->calls.contains("showDocument"));
        QCOMPARE(writer->shutDowns, 0);
        w.close();
        QCOMPARE(writer->shutDowns, 1);
    }
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
