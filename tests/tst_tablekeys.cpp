// The table by keyboard, without a window: what each key does in each phase of a reading, and a
// whole reading made with the keys alone.
#include "FakeTable.h"
#include "ReadingForTests.h"
#include "SteppingPacer.h"
#include "TestSupport.h"
#include "core/app/ProgramState.h"
#include "core/app/TableKeys.h"
#include "core/app/TableLabels.h"
#include "core/app/TableOperations.h"
#include "core/app/TablePhase.h"
#include "core/deck/Random.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace core;

Q_DECLARE_METATYPE(core::TablePhase)

class TestTableKeys : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    ProgramState st;
    FakeTable view;
    SteppingPacer pacer;
    Random random{11};
    std::unique_ptr<TableOperations> ops;
    std::unique_ptr<TableKeys> keys;

    void freshTable() {
        keys.reset();
        ops.reset();
        st = ProgramState();
        st.folders = ProgramFolders(dir.path());
        st.langu = "English";
        QStringList texts = testsupport::numberedTexts();
        texts[int(Text::AccessibleRowCard)] = "card %1 of %2";
        st.texts = InterfaceTexts(texts);
        st.windowSize = QSize(1024, 768);
        st.cuttingdeck = true;
        readingOf(st).nc = 78;
        readingOf(st).spp.clear();
        view = FakeTable();
        pacer.queue.clear();
        ops = std::make_unique<TableOperations>(st, view, view, view, pacer, random);
        keys = std::make_unique<TableKeys>(st, *ops, view);
    }

    bool press(int key) {
        const bool taken = keys->press(key);
        pacer.run();
        return taken;
    }

    // Brings a fresh table with the three-card spread to `phase`.
    void reach(TablePhase phase) {
        if (phase == TablePhase::NoReading) return;
        view.spreadAnswers.push_back({true, "Three"});
        ops->chooseNewReading();
        pacer.run();
        if (phase == TablePhase::ReadyToShuffle) return;
        ops->shuffle();
        pacer.run(3);
        if (phase == TablePhase::Shuffling) return;
        ops->stop();
        if (phase == TablePhase::WaitingForCut) return;
        ops->cutInTheMiddle();
        if (phase == TablePhase::Cutting) return;
        pacer.run();
        if (phase == TablePhase::DrawingFromRow) return;
        for (int i = 0; i < 3; ++i)
            ops->layFromRow(10 + i);
        QCOMPARE(readingOf(st).phase, TablePhase::Complete);
    }

    // The shuffle reads the deck's titles afresh (none in this folder): named once it is done.
    void nameCards() {
        for (int n = 0; n < MaxCards; ++n)
            st.CdTitle[n] = "title" + QString::number(n);
    }

private slots:
    void initTestCase() {
        testsupport::writeFile(dir.filePath("Spreads/English/Three.spread"),
                               "3\n0,0,past\n100,0,present\n200,0,future\n");
    }
    void init() { freshTable(); }

    // The table of keys: Space and Enter do what a click or the button of the phase does, the
    // arrows walk the row, Tab the positions; other keys are left to the window.
    void keysPerPhase_data() {
        QTest::addColumn<TablePhase>("phase");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<TablePhase>("after");
        QTest::addColumn<int>("cursor"); // -1 hidden, else shown
        QTest::addColumn<int>("mark");
        using P = TablePhase;
        const struct {
            const char* name;
            P phase;
            int key;
            bool taken;
            P after;
            int cursor, mark;
        } rows[] = {
            {"empty table: Space chooses a spread", P::NoReading, Qt::Key_Space, true,
             P::ReadyToShuffle, -1, -1},
            {"empty table: Enter chooses a spread", P::NoReading, Qt::Key_Return, true,
             P::ReadyToShuffle, -1, -1},
            {"empty table: Tab moves the focus", P::NoReading, Qt::Key_Tab, false, P::NoReading, -1,
             -1},
            {"spread chosen: Space shuffles", P::ReadyToShuffle, Qt::Key_Space, true, P::Shuffling,
             -1, -1},
            {"spread chosen: arrows are not the table's", P::ReadyToShuffle, Qt::Key_Right, false,
             P::ReadyToShuffle, -1, -1},
            {"shuffling: Space stops", P::Shuffling, Qt::Key_Space, true, P::WaitingForCut, -1, -1},
            {"shuffling: Enter stops", P::Shuffling, Qt::Key_Enter, true, P::WaitingForCut, -1, -1},
            {"stopped: Space cuts", P::WaitingForCut, Qt::Key_Space, true, P::Cutting, -1, -1},
            {"stopped: Tab moves the focus", P::WaitingForCut, Qt::Key_Tab, false, P::WaitingForCut,
             -1, -1},
            {"cutting: nothing", P::Cutting, Qt::Key_Space, false, P::Cutting, -1, -1},
            {"row: Right shows the cursor mid-row", P::DrawingFromRow, Qt::Key_Right, true,
             P::DrawingFromRow, 39, -1},
            {"row: Home goes to the first card", P::DrawingFromRow, Qt::Key_Home, true,
             P::DrawingFromRow, 0, -1},
            {"row: End goes to the last card", P::DrawingFromRow, Qt::Key_End, true,
             P::DrawingFromRow, 77, -1},
            {"row: Enter first shows the cursor", P::DrawingFromRow, Qt::Key_Return, true,
             P::DrawingFromRow, 39, -1},
            {"row: Tab marks the first position", P::DrawingFromRow, Qt::Key_Tab, true,
             P::DrawingFromRow, -1, 0},
            {"row: Shift+Tab marks the last position", P::DrawingFromRow, Qt::Key_Backtab, true,
             P::DrawingFromRow, -1, 2},
            {"row: a letter is the menu's", P::DrawingFromRow, Qt::Key_A, false, P::DrawingFromRow,
             -1, -1},
            {"complete: arrows draw nothing", P::Complete, Qt::Key_Left, false, P::Complete, -1,
             -1},
            {"complete: Enter marks the first position", P::Complete, Qt::Key_Return, true,
             P::Complete, -1, 0},
            {"complete: Tab marks the first position", P::Complete, Qt::Key_Tab, true, P::Complete,
             -1, 0},
        };
        for (const auto& r : rows)
            QTest::newRow(r.name) << r.phase << r.key << r.taken << r.after << r.cursor << r.mark;
    }
    void keysPerPhase() {
        QFETCH(TablePhase, phase);
        QFETCH(int, key);
        reach(phase);
        QCOMPARE(readingOf(st).phase, phase);
        if (phase == TablePhase::NoReading) view.spreadAnswers.push_back({true, "Three"});
        const bool takesAll = readingOf(st).phase != TablePhase::Cutting;
        const bool taken = keys->press(key);
        if (takesAll) pacer.run(2); // a shuffle started goes on
        QTEST(taken, "taken");
        QTEST(readingOf(st).phase, "after");
        QTEST(shownRowCursor(st), "cursor");
        QTEST(shownMark(st), "mark");
    }

    // A whole reading with the keys alone: shuffle, stop, cut, walk the row and draw, turn the
    // cards up and read them, and the additional card.
    void wholeReadingByKeys() {
        view.spreadAnswers.push_back({true, "Three"});
        QVERIFY(press(Qt::Key_Space));
        QVERIFY(keys->press(Qt::Key_Space)); // shuffles
        pacer.run(4);
        QCOMPARE(readingOf(st).phase, TablePhase::Shuffling);
        QVERIFY(press(Qt::Key_Space)); // stops
        QCOMPARE(readingOf(st).phase, TablePhase::WaitingForCut);
        QVERIFY(press(Qt::Key_Space)); // cuts and deals
        QVERIFY(rowDealt(readingOf(st).phase));
        nameCards();

        // The cursor walks the cards that lie in the row.
        QVERIFY(press(Qt::Key_Left));
        QCOMPARE(shownRowCursor(st), 39);
        QVERIFY(press(Qt::Key_Left));
        QCOMPARE(shownRowCursor(st), 38);
        QVERIFY(press(Qt::Key_Home));
        QVERIFY(press(Qt::Key_Left)); // stays at the first card
        QCOMPARE(shownRowCursor(st), 0);
        QVERIFY(press(Qt::Key_Right));
        QCOMPARE(shownRowCursor(st), 1);

        // Enter draws the card under the cursor into the next position, as a click does; the
        // cursor goes on to the card that now lies nearest.
        const int first = readingOf(st).crd[1].number;
        QVERIFY(press(Qt::Key_Return));
        QCOMPARE(readingOf(st).spp.laid[0].card, first);
        QVERIFY(!readingOf(st).crd[1].isPainted());
        QCOMPARE(shownRowCursor(st), 2);
        QVERIFY(press(Qt::Key_Left)); // slot 1 is gone: on to slot 0
        QCOMPARE(shownRowCursor(st), 0);
        // A click takes the cursor's card: the next key finds the nearest one left.
        ops->clickTable(readingOf(st).crd[0].x + 2, readingOf(st).crd[0].y + 50);
        QCOMPARE(readingOf(st).CurrentCard, 2);
        QCOMPARE(shownRowCursor(st), -1);
        QVERIFY(press(Qt::Key_Right));
        QCOMPARE(shownRowCursor(st), 2);
        const int third = readingOf(st).crd[2].number;
        QVERIFY(press(Qt::Key_Enter));
        QCOMPARE(readingOf(st).spp.laid[2].card, third);
        QCOMPARE(readingOf(st).phase, TablePhase::Complete);
        QCOMPARE(shownRowCursor(st), -1); // the spread is complete: the row has no cursor

        // Tab marks the positions; Enter turns the marked card up, then opens its meaning.
        QVERIFY(press(Qt::Key_Tab));
        QCOMPARE(shownMark(st), 0);
        QVERIFY(press(Qt::Key_Return));
        QVERIFY(readingOf(st).spp.laid[0].opened);
        QVERIFY(press(Qt::Key_Return));
        QCOMPARE(view.meaningsOpened, QList<int>{first});
        QVERIFY(press(Qt::Key_Backtab));
        QCOMPARE(shownMark(st), 2);
        QVERIFY(press(Qt::Key_Space));
        QVERIFY(press(Qt::Key_Tab)); // from the last round to the first
        QCOMPARE(shownMark(st), 0);
        QVERIFY(press(Qt::Key_Tab));
        QVERIFY(press(Qt::Key_Return));
        QCOMPARE(tableLabels(st).prompt, st.text(Text::AllFaceUp)); // all face up

        // A card turned up allows the additional card: the arrows bring the cursor back, and
        // Enter draws it. The mark then reaches it after the last position.
        QCOMPARE(readingOf(st).phase, TablePhase::DrawingFromRow);
        QVERIFY(press(Qt::Key_End));
        QCOMPARE(shownMark(st), -1);
        const int extra = readingOf(st).crd[shownRowCursor(st)].number;
        QVERIFY(press(Qt::Key_Return));
        QCOMPARE(readingOf(st).AdditCard, extra);
        readingOf(st).controls.additShown = true; // as the screen shows it
        QVERIFY(press(Qt::Key_Backtab));
        QCOMPARE(shownMark(st), 3);
        QVERIFY(press(Qt::Key_Return));
        QCOMPARE(view.meaningsOpened.last(), extra);
        QCOMPARE(additionalCardAccessible(st).description, "title" + QString::number(extra));
    }

    // While the spread fills the window the row is out of sight: the keys draw nothing from it.
    void toggledViewDrawsNothing() {
        reach(TablePhase::DrawingFromRow);
        readingOf(st).controls.toggled = true;
        QVERIFY(!press(Qt::Key_Right) || shownRowCursor(st) < 0);
        QVERIFY(press(Qt::Key_Return)); // marks a position instead
        QCOMPARE(shownMark(st), 0);
        QCOMPARE(readingOf(st).CurrentCard, 0);
        QVERIFY(press(Qt::Key_Return)); // an empty position filled from the row: nothing
        QCOMPARE(readingOf(st).CurrentCard, 0);
    }

    // A new reading starts without the marks of the last one.
    void newReadingForgetsTheMarks() {
        reach(TablePhase::DrawingFromRow);
        QVERIFY(press(Qt::Key_Right));
        QVERIFY(press(Qt::Key_Tab));
        view.spreadAnswers.push_back({true, "Three"});
        ops->chooseNewReading();
        pacer.run();
        QCOMPARE(readingOf(st).controls.mark, -1);
        QCOMPARE(readingOf(st).controls.rowCursor, -1);
    }

    // What a screen reader hears of the positions and the row.
    void accessibleTexts() {
        reach(TablePhase::DrawingFromRow);
        nameCards();
        QCOMPARE(positionAccessible(st, 1).name, QStringLiteral("2. present"));
        QCOMPARE(positionAccessible(st, 1).description, st.text(Text::AccessibleEmpty));
        QCOMPARE(tableAccessible(st).name, st.text(Text::AccessibleRow));
        QCOMPARE(tableAccessible(st).description, QStringLiteral("T66\r\npast"));
        QVERIFY(press(Qt::Key_Home));
        QVERIFY(press(Qt::Key_Right));
        QCOMPARE(tableAccessible(st).description, QStringLiteral("card 2 of 78"));
        const int card = readingOf(st).crd[1].number;
        readingOf(st).crd[1].reversed = true;
        QVERIFY(press(Qt::Key_Return));
        QCOMPARE(positionAccessible(st, 0).description, st.text(Text::AccessibleFaceDown));
        QCOMPARE(tableAccessible(st).description, QStringLiteral("card 2 of 77"));
        ops->clickPosition(0);
        QCOMPARE(positionAccessible(st, 0).description, "title" + QString::number(card) + " (T78)");
    }
};

QTEST_GUILESS_MAIN(TestTableKeys)
#include "tst_tablekeys.moc"
