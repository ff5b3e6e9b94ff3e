// The journal window and Save/Restore data on the real main window: Ctrl+J lists the saved
// readings off the window's thread, the search filters as the user types, Enter opens a reading
// on the table, a language change follows; the Save/Restore item is enabled and asks first.
#include "ModalScript.h"
#include "ReadingForTests.h"
#include "TestSupport.h"
#include "core/app/ProgramState.h"
#include "core/output/ReadingFile.h"
#include "ui/app/TableFrm.h"
#include "ui/backup/BackupDialogs.h"
#include "ui/journal/JournalModel.h"
#include "ui/journal/JournalWindow.h"
#include "ui/journal/ReadingPreviewPane.h"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

using namespace ui;
using core::Text;
using testsupport::answerFile;
using testsupport::ModalScript;

namespace {

void writeReading(const QString& path, const QString& spread, QList<core::ReadingCard> laid,
                  const QString& comment) {
    core::ReadingRecord r;
    r.positionCount = int(laid.size());
    r.spread = spread;
    r.deck = "Velloran";
    r.cardsInPlay = 78;
    for (int c = 0; c < 78; ++c)
        r.row.append({c, false});
    for (const core::ReadingCard& card : laid)
        r.row[card.number].reversed = card.reversed;
    r.positions = laid;
    r.comment = comment;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(core::writeReadingFile(path, r));
}

bool waitLoaded(JournalWindow* journal) {
    return QTest::qWaitFor([journal] { return !journal->loading() && journal->model()->search(); });
}

} // namespace

class TestJournalWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Each test with settings of its own.
    TForm1::Options options(const QString& settings) const {
        TForm1::Options o;
        o.tarotDir = dir.path();
        o.settingsFile = dir.filePath(settings + "/Tarot.reg");
        o.screen = QRect(0, 0, 1024, 768);
        return o;
    }

private slots:
    void initTestCase() {
        testsupport::writeNumberedEnglishPack(dir.path());
        testsupport::writeLines(dir.filePath("Langs/German/List.lng"),
                                testsupport::numberedTexts("D"));
        testsupport::writeFile(dir.filePath("Spreads/English/Three.spread"),
                               "3\n0,0,past\n100,0,present\n200,0,future\n");
        testsupport::writeFile(dir.filePath("Spreads/English/One.spread"), "1\n0,0,today\n");
        testsupport::writeFile(dir.filePath("Pics/Velloran/16.jpg"), testsupport::jpegBytes());
        writeReading(dir.filePath("Saved/first.reading"), "Three",
                     {{16, true}, {3, false}, {40, false}}, "About the move\r\n");
        writeReading(dir.filePath("Saved/2024/second.reading"), "One", {{7, false}},
                     "Work question\r\n");
        testsupport::writeFile(dir.filePath("Saved/broken.reading"), "3\r\nThree\r\n");
    }

    void journalListsSearchesAndOpens() {
        TForm1 w(options("journal"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QAction* journalItem = w.mainMenu().action(Command::Journal);
        QCOMPARE(journalItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
        QCOMPARE(journalItem->text(), QStringLiteral("T%1").arg(int(Text::MenuJournal)));
        journalItem->trigger();
        JournalWindow* journal = w.journal();
        QVERIFY(journal && journal->isVisible());
        // A window beside the table, which a reading opened from it comes up in front of.
        QCOMPARE(journal->windowType(), Qt::Window);
        QVERIFY(waitLoaded(journal));
        QCOMPARE(journal->model()->rowCount(), 3);
        QCOMPARE(journal->windowTitle(), QStringLiteral("T%1").arg(int(Text::JournalCaption)));
        QCOMPARE(journal->countLabel()->text(),
                 QStringLiteral("T%1").arg(int(Text::JournalCount)).arg(3).arg(3));

        // Typing narrows the list at once; the chosen reading is previewed.
        QTest::keyClicks(journal->searchField(), "move");
        QCOMPARE(journal->model()->rowCount(), 1);
        QVERIFY(journal->preview()->text()->toPlainText().contains("About the move"));
        QVERIFY(journal->preview()->text()->toPlainText().contains("past"));
        journal->searchField()->clear();
        QCOMPARE(journal->model()->rowCount(), 3);

        // A chart follows the filter.
        journal->cardBox()->setCurrentIndex(1 + 7);
        QCOMPARE(journal->model()->rowCount(), 1);
        journal->tabs()->setCurrentIndex(1);
        QVERIFY(QTest::qWaitFor(
            [journal] { return journal->chartView(0)->chart()->series().size() == 1; }));
        journal->tabs()->setCurrentIndex(0);
        journal->cardBox()->setCurrentIndex(0);

        // Enter on a reading lays it on the table.
        const int row = journal->model()->rowOf(dir.filePath("Saved/first.reading"));
        QVERIFY(row >= 0);
        journal->list()->setCurrentIndex(journal->model()->index(row, 0));
        journal->list()->setFocus();
        QTest::keyClick(journal->list(), Qt::Key_Return);
        QCOMPARE(readingOf(w.state()).sprName, QStringLiteral("Three"));
        QVERIFY(core::rowDealt(readingOf(w.state()).phase));
        QCOMPARE(readingOf(w.state()).spp.laid[0].card, 16);

        // A change of language reaches the open journal.
        w.state().langu = "German";
        w.LoadLangu();
        QCOMPARE(journal->windowTitle(), QStringLiteral("D%1").arg(int(Text::JournalCaption)));
        QVERIFY(waitLoaded(journal));
        QCOMPARE(journal->model()->rowCount(), 3);

        // The journal goes with the table: the program ends when the table is closed.
        w.close();
        QVERIFY(!journal->isVisible());
    }

    // The suits chart shows the latest months with readings; when there were more, a note under
    // it says so in the pack's words, also after a change of language.
    void suitsChartNotesTheMonthsLeftOut() {
        QTemporaryDir home;
        testsupport::writeNumberedEnglishPack(home.path());
        testsupport::writeLines(home.filePath("Langs/German/List.lng"),
                                testsupport::numberedTexts("D"));
        testsupport::writeFile(home.filePath("Spreads/English/One.spread"), "1\n0,0,today\n");
        const int months = 26;
        for (int m = 0; m < months; ++m) {
            const QString path = home.filePath(QStringLiteral("Saved/m%1.reading").arg(m));
            writeReading(path, "One", {{m, false}}, QString());
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime(QDate(2024, 1, 15).addMonths(m), QTime(12, 0)),
                                     QFileDevice::FileModificationTime));
        }
        TForm1::Options o;
        o.tarotDir = home.path();
        o.settingsFile = home.filePath("settings/Tarot.reg");
        o.screen = QRect(0, 0, 1024, 768);
        TForm1 w(o);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.mainMenu().action(Command::Journal)->trigger();
        JournalWindow* journal = w.journal();
        QVERIFY(waitLoaded(journal));
        journal->tabs()->setCurrentIndex(2);
        QVERIFY(QTest::qWaitFor([journal] { return journal->chartView(1) != nullptr; }));
        const auto note = [journal](const QString& words) {
            for (QLabel* label : journal->findChildren<QLabel*>())
                if (label->text() == words) return label;
            return static_cast<QLabel*>(nullptr);
        };
        const QString english = QStringLiteral("T%1").arg(int(Text::ChartRecentMonths));
        QVERIFY(note(english) && note(english)->isVisible());

        w.state().langu = "German";
        w.LoadLangu();
        QVERIFY(waitLoaded(journal));
        const QString german = QStringLiteral("D%1").arg(int(Text::ChartRecentMonths));
        QVERIFY(QTest::qWaitFor([&] { return note(german) && note(german)->isVisible(); }));
    }

    // Coming back to the journal looks through the folders again: the list is built anew only
    // when something changed there.
    void aLookThatFindsTheSameLeavesTheList() {
        TForm1 w(options("again"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.mainMenu().action(Command::Journal)->trigger();
        JournalWindow* journal = w.journal();
        QVERIFY(waitLoaded(journal));
        QSignalSpy resets(journal->model(), &QAbstractItemModel::modelReset);
        QSignalSpy looks(journal, &JournalWindow::loaded);
        journal->refresh();
        QVERIFY(looks.wait());
        QCOMPARE(resets.count(), 0);

        const QString added = dir.filePath("Saved/2024/third.reading");
        writeReading(added, "One", {{9, false}}, QString());
        journal->refresh();
        QVERIFY(looks.wait());
        QCOMPARE(resets.count(), 1);
        QCOMPARE(journal->model()->rowCount(), 4);
        QVERIFY(QFile::remove(added));
    }

    // The list goes out as CSV under the name chosen, always ending in .csv; a file of that name
    // is replaced only when the user says so.
    void exportAddsTheExtensionAndAsksBeforeReplacing() {
        TForm1 w(options("export"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.mainMenu().action(Command::Journal)->trigger();
        JournalWindow* journal = w.journal();
        QVERIFY(waitLoaded(journal));
        QPushButton* exportButton = nullptr;
        for (QPushButton* b : journal->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("T%1").arg(int(Text::JournalExport))) exportButton = b;
        QVERIFY(exportButton);

        QDir().mkpath(dir.filePath("exports"));
        const QString dotted = dir.filePath("exports/Journal 31.12.2024");
        const QString path = dotted + ".csv";
        const auto exportAs = [&](const QString& name, std::function<void(QWidget*)> replace) {
            ModalScript script;
            script.steps.push_back({"QFileDialog", [name](QWidget* m) { answerFile(m, name); }});
            if (replace) {
                script.steps.push_back({"QMessageBox", replace});
                // Refused: the file dialog comes back, and is cancelled.
                script.steps.push_back(
                    {"QFileDialog", [](QWidget* m) { static_cast<QDialog*>(m)->reject(); }});
            }
            exportButton->click();
            return script.seen;
        };
        const auto press = [](const QString& caption) {
            return [caption](QWidget* m) {
                for (QAbstractButton* b : static_cast<QMessageBox*>(m)->buttons())
                    if (b->text() == caption) b->click();
            };
        };
        const QString ok = QStringLiteral("T%1").arg(int(Text::Ok));
        const QString cancel = QStringLiteral("T%1").arg(int(Text::Cancel));

        QCOMPARE(exportAs(dotted, nullptr), QStringList{"QFileDialog"});
        QVERIFY(!QFileInfo::exists(dotted));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll().count("\r\n"), 4); // the heading and three readings
        written.close();

        testsupport::writeFile(path, "kept");
        exportAs(dotted, press(cancel));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("kept"));
        written.close();
        exportAs(dotted, press(ok));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().startsWith("\xEF\xBB\xBF"));
        written.close();

        // The extension in capitals is the extension.
        exportAs(dir.filePath("exports/list.CSV"), nullptr);
        QVERIFY(QFileInfo::exists(dir.filePath("exports/list.CSV")));
        QVERIFY(!QFileInfo::exists(dir.filePath("exports/list.CSV.csv")));
    }

    // The item has its work: it opens the Save/Restore window, and Close leaves everything.
    void saveRestoreItemAsksFirst() {
        TForm1 w(options("backup"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QAction* item = w.mainMenu().action(Command::SaveRestore);
        QVERIFY(item->isEnabled());
        QString intro;
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<SaveRestoreForm*>(QApplication::activeModalWidget());
            if (!form) return;
            intro = form->findChild<QLabel*>()->text();
            form->reject();
        });
        item->trigger();
        QCOMPARE(intro, QStringLiteral("T%1").arg(int(Text::BackupIntro)));
    }
};

QTEST_MAIN(TestJournalWindow)
#include "tst_journalwindow.moc"
