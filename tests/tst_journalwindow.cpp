// The journal window and Save/Restore data on the real main window: Ctrl+J lists the saved
// readings off the window's thread, the search filters as the user types, Enter opens a reading
// on the table, a language change follows; the Save/Restore item is enabled and asks first.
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
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

using namespace ui;
using core::Text;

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
        QCOMPARE(w.state().sprName, QStringLiteral("Three"));
        QVERIFY(w.state().SpreadReady);
        QCOMPARE(w.state().spp.CdCard[0], 16);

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
