/*
 * Tests the deck arithmetic behind a reading and then whole readings driven through the table's
 * operations. The first group calls pure functions: row slot positions, dealing and shuffling,
 * moving significators, cutting, the cut point and the cut slide. The second group works on one
 * table from TableFixture: `ops` changes the state `st`, `view` answers each dialog from the
 * queues `spreadAnswers` and `cardAnswers` and records requests and messages, and `pacer` plays
 * the timed steps. Answers must be queued before the operation that asks for them, and `init`
 * resets the table before every test. `initTestCase` writes the spread files and the extra deck
 * picture once for the whole run.
 */
#include "ReadingForTests.h"
#include "TableFixture.h"
#include "TestSupport.h"
#include "core/app/Pacer.h"
#include "core/app/ProgramState.h"
#include "core/app/TableLabels.h"
#include "core/app/TableOperations.h"
#include "core/app/TablePhase.h"
#include "core/deck/Cutting.h"
#include "core/deck/Dealing.h"
#include "core/deck/Random.h"

#include <QTemporaryDir>
#include <QtTest>

#include <set>
#include <type_traits>

using namespace core;

// The reading on the table is read by all and changed only with a key the table's operations make:
// a window that holds the whole state still cannot write it.
static_assert(
    std::is_same_v<decltype(std::declval<ProgramState&>().reading()), const ReadingInProgress&>);
static_assert(!std::is_default_constructible_v<ReadingKey>);

// Collects the card numbers of the first `nc` row slots as a multiset, so a duplicated or lost
// card makes it differ from `cardsInPlaySet` instead of being merged away.
std::multiset<int> rowNumbers(const ProgramState& s) {
    std::multiset<int> numbers;
    for (int i = 0; i < s.reading().nc; ++i)
        numbers.insert(s.reading().crd[i].number);
    return numbers;
}

// The expected contents of a row: every deal value from 0 to nc-1 mapped through
// `cardForDealValue`. Equality with `rowNumbers` means each card in play lies in the row exactly
// once.
std::multiset<int> cardsInPlaySet(int nc) {
    std::multiset<int> cards;
    for (int v = 0; v < nc; ++v)
        cards.insert(cardForDealValue(v, nc));
    return cards;
}

class TestReading : public QObject, TableFixture {
    Q_OBJECT

    QTemporaryDir dir;

    // Cutting is on after the reset, so by default a stopped shuffle waits for a click on the
    // pile. Tests that want the deal to follow the stop at once turn `cuttingdeck` off.
    void freshTable() {
        resetTable(dir.path());
        st.cuttingdeck = true;
        st.usetips = true;
    }

    // Chooses a spread; significators are answered from `cards`.
    void chooseSpread(const QString& name, std::initializer_list<int> cards = {}) {
        // Answers go in before the call because `chooseNewReading` asks for the spread and then
        // for each significator while it runs. An empty `cards` list leaves the significator
        // dialog unanswered, which the tests treat as cancelled.
        view.spreadAnswers.push_back({true, name});
        for (int c : cards)
            view.cardAnswers.push_back(TableDialogs::CardChoice{c, false});
        ops->chooseNewReading();
        pacer.run();
    }

    // Shuffles a few frames and stops; the deal follows when no cut is due.
    void shuffleAndStop() {
        // Five pacer steps let some shuffle frames happen before the stop. The last run plays out
        // whatever the stop starts: the deal, or with cutting on, the wait for a cut.
        ops->shuffle();
        pacer.run(5);
        ops->stop();
        pacer.run();
    }

    // Scans from the last slot down and returns the first hit, so where cards overlap the topmost
    // one is found. Returns -1 when the point hits no card.
    int topSlotAt(QPoint p) {
        for (int k = readingOf(st).nc - 1; k >= 0; --k)
            if (readingOf(st).crd[k].hit(p.x(), p.y())) return k;
        return -1;
    }
    // A point 50 pixels right of and below the card's corner, which the tests use as a click
    // inside that card.
    QPoint centreOf(int slot) {
        return QPoint(readingOf(st).crd[slot].x + 50, readingOf(st).crd[slot].y + 50);
    }

public:
    TestReading() : TableFixture(7) {}

private slots:
    // A spread file has the position count on its first line, then one "x,y,label" line per
    // position. A leading "S," marks a significator position: Querent has one and Pair has two.
    // Big has 22 positions, 10 pixels apart.
    void initTestCase() {
        testsupport::writeFile(dir.filePath("Spreads/English/Three.spread"),
                               "3\n0,0,past\n100,0,present\n200,0,future\n");
        testsupport::writeFile(dir.filePath("Spreads/English/Querent.spread"),
                               "3\nS,0,0,you\n100,0,first\n200,0,second\n");
        testsupport::writeFile(dir.filePath("Spreads/English/Pair.spread"),
                               "4\nS,0,0,one\nS,100,0,two\n0,200,a\n100,200,b\n");
        QString big = "22\n";
        for (int i = 0; i < 22; ++i)
            big += QString("%1,0,p%2\n").arg(i * 10).arg(i);
        testsupport::writeFile(dir.filePath("Spreads/English/Big.spread"), big.toUtf8());
        // Puts a 79th card picture in the "Extra" deck, which the 23-card automatic draw test
        // selects through `DeskName`.
        testsupport::writeFile(dir.filePath("Pics/Extra/78.jpg"), testsupport::jpegBytes());
        // Changes the count "22" to "23" before one more position is appended. Huge then needs
        // more cards than the 22 in play when only the Major Arcana are used.
        big.replace(0, 2, "23");
        big += "300,200,one too many\n";
        testsupport::writeFile(dir.filePath("Spreads/English/Huge.spread"), big.toUtf8());
    }
    void init() { freshTable(); }

    // Each row gives a window width, a card count, the flag `e` (1 only in the 79-card rows), a
    // slot and its expected top-left point. In every row the ends sit low (y 72 to 85) and the
    // middle slot is raised to y 9, so the row bends upward. For example, on a 1024-pixel window
    // 78 cards run from x 20 to x 954.
    void rowArc_data() {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("e");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("1024/78 first") << 1024 << 78 << 0 << 0 << QPoint(20, 81);
        QTest::newRow("1024/78 middle") << 1024 << 78 << 0 << 38 << QPoint(481, 9);
        QTest::newRow("1024/78 last") << 1024 << 78 << 0 << 77 << QPoint(954, 85);
        QTest::newRow("1280/79 first") << 1280 << 79 << 1 << 0 << QPoint(20, 85);
        QTest::newRow("1280/79 middle") << 1280 << 79 << 1 << 39 << QPoint(613, 9);
        QTest::newRow("1280/79 last") << 1280 << 79 << 1 << 78 << QPoint(1207, 85);
        QTest::newRow("1024/22 first") << 1024 << 22 << 0 << 0 << QPoint(20, 72);
        QTest::newRow("1024/22 middle") << 1024 << 22 << 0 << 10 << QPoint(450, 9);
        QTest::newRow("1024/22 last") << 1024 << 22 << 0 << 21 << QPoint(923, 85);
    }
    void rowArc() {
        QFETCH(int, w);
        QFETCH(int, n);
        QFETCH(int, e);
        QFETCH(int, slot);
        QFETCH(QPoint, at);
        // The arguments are passed in the order slot, count, flag, width, which differs from the
        // column order.
        QCOMPARE(rowSlotPosition(slot, n, e, w), at);
    }

    // The seed `n * 2 + reversed` gives each of the eight cases its own repeatable sequence.
    // Twenty rounds of exchanges must still leave each card exactly once. With reversal on, some
    // cards but not all must end up turned; with it off, none may be turned.
    void dealAndShuffleKeepEveryCardOnce() {
        for (int n : {22, 23, 78, 79}) {
            for (bool reversed : {false, true}) {
                Row row{};
                Random r(n * 2 + reversed);
                dealRandomOrder(row, n, reversed, r);
                ProgramState s;
                readingOf(s).nc = n;
                readingOf(s).crd = row;
                QVERIFY(rowNumbers(s) == cardsInPlaySet(n));
                for (int k = 0; k < 20; ++k)
                    shuffleExchanges(readingOf(s).crd, n, reversed, r);
                QVERIFY(rowNumbers(s) == cardsInPlaySet(n));
                int turned = 0;
                for (int i = 0; i < n; ++i)
                    turned += readingOf(s).crd[i].reversed;
                if (reversed)
                    QVERIFY(turned > 0 && turned < n);
                else
                    QCOMPARE(turned, 0);
            }
        }
    }

    // The generator is written out in full, so a seed lays the same row with every compiler and
    // standard library; reseeding a fixed seed starts it again.
    void seededDealAndShuffleArePinned() {
        // Writes all 78 slots as card numbers, with "r" added after a reversed card, so the row
        // can be compared with the pinned text.
        const auto rowText = [](const Row& row) {
            QStringList cards;
            for (int i = 0; i < 78; ++i)
                cards << QString::number(row[i].number) + (row[i].reversed ? "r" : "");
            return cards.join(u' ');
        };
        const QString pinned =
            QStringLiteral("77 22r 35r 34r 13 51r 6r 29r 17r 63r 18r 60r 46 26 41r 14 54 28 21 70 "
                           "64r 65 68 57r 3r 1r 20r 49 48 55 69r 61 72 52 19r 30 71 58 8 67r "
                           "50 12 32r 76r 62r 0r 59 31 37r 24 73r 74 56r 23r 27r 15 16 40r 38r 9r "
                           "43 10 39r 33 53 47r 2 25 5 4r 45r 66 11 44 36 7 42 75r");
        // Both rounds reseed before dealing and must produce the same pinned text. This shows that
        // `reseed` returns the generator to the state of its fixed seed, not to where the first
        // round left it.
        Random random(20240611);
        for (int round = 0; round < 2; ++round) {
            Row row{};
            random.reseed();
            dealRandomOrder(row, 78, true, random);
            for (int k = 0; k < 3; ++k)
                shuffleExchanges(row, 78, true, random);
            QCOMPARE(rowText(row), pinned);
        }
    }

    // The row starts as identity (slot i holds card i), and positions 0 and 1 are significators
    // laid with cards 5 and 9. The result is a swap: card 5 goes to slot 0 and card 0 to slot 5,
    // while card 9 goes to slot 77 and card 77 to slot 9. `leaving` holds the end slots 0 and 77,
    // and an untouched slot such as 40 keeps its card.
    void significatorsGoToTheEnds() {
        Row row{};
        for (int i = 0; i < 78; ++i)
            row[i].number = i;
        Spread spp;
        spp.clear();
        spp.resize(3);
        spp.positions[0].significator = spp.positions[1].significator = true;
        spp.laid[0].card = 5;
        spp.laid[1].card = 9;
        int count = 0;
        const auto leaving = moveSignificatorsToEnds(row, 78, spp, count);
        QCOMPARE(count, 2);
        QCOMPARE(leaving[0], 0);
        QCOMPARE(leaving[1], 77);
        QCOMPARE(row[0].number, 5);
        QCOMPARE(row[77].number, 9);
        QCOMPARE(row[5].number, 0);
        QCOMPARE(row[9].number, 77);
        QCOMPARE(row[40].number, 40);
    }

    void cutOrders_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("ste");
        QTest::addColumn<bool>("three");
        // The list alternates a new slot with the card expected there. Because the row starts as
        // identity, that card number is also the slot it came from.
        QTest::addColumn<QList<int>>(
            "firstOfEachPacket"); // new slot -> former slot at packet starts
        // The three-pile cut of 78 at 31 gives 55–77 first (slots 0–22), then 31–54 (slots 23–46),
        // then 0–30 (slots 47–77).
        QTest::newRow("78 into three at 31")
            << 78 << 31 << true << QList<int>{0, 55, 22, 77, 23, 31, 46, 54, 47, 0, 77, 30};
        QTest::newRow("22 into three at 10")
            << 22 << 10 << true << QList<int>{0, 16, 5, 21, 6, 10, 11, 15, 12, 0, 21, 9};
        // A single cut at 31 moves the top packet 31–77 in front: slot 0 holds 31, slot 46 holds
        // 77, slot 47 holds 0 and slot 77 holds 30.
        QTest::newRow("single cut at 31")
            << 78 << 31 << false << QList<int>{0, 31, 46, 77, 47, 0, 77, 30};
        // With 22 cards a cut point of 40 is out of range. The expected order puts card 21 first,
        // followed by 0–20 in slots 1–21.
        QTest::newRow("cut point clamped") << 22 << 40 << true << QList<int>{0, 21, 1, 0, 21, 20};
    }
    void cutOrders() {
        QFETCH(int, n);
        QFETCH(int, ste);
        QFETCH(bool, three);
        QFETCH(QList<int>, firstOfEachPacket);
        Row row{};
        for (int i = 0; i < n; ++i)
            row[i].number = i;
        if (three)
            cutIntoThreePiles(row, n, ste);
        else
            cutOnce(row, n, ste);
        for (int k = 0; k < firstOfEachPacket.size(); k += 2)
            QCOMPARE(row[firstOfEachPacket[k]].number, firstOfEachPacket[k + 1]);
        // Besides the packet starts, every number must appear once: n distinct numbers in n slots
        // means no card was lost or doubled.
        std::set<int> seen;
        for (int i = 0; i < n; ++i)
            seen.insert(row[i].number);
        QCOMPARE(int(seen.size()), n);
    }

    void cutPointAtThePileEdges() {
        // Offsets are measured from the window centre. On a 1024-pixel window, 77 pixels left of
        // the centre gives cut point 1 and 105 to the right gives 73. On a 1280-pixel window the
        // centre itself gives 31.
        QCOMPARE(cutPoint(1024 / 2 - 77, 1024, 78), 1);
        QCOMPARE(cutPoint(1024 / 2 + 105, 1024, 78), 73);
        QCOMPARE(cutPoint(1280 / 2, 1280, 78), 31);
        // The pile area of a 1024x768 window still takes x = 617 (centre + 105) but refuses x =
        // 618. These checks match the edge offsets used just above.
        QVERIFY(pileArea(1024, 768).contains(1024 / 2 + 105, 768 / 2 + 99));
        QVERIFY(!pileArea(1024, 768).contains(1024 / 2 + 106, 300));
    }

    // The slide of a 1280-pixel window: 16 steps of 20 pixels, 40 ms each.
    void cutSlideFrames() {
        // The loop counts 40 ms pauses and collects drawn x positions until the first pause of
        // another length ends the slide. The draws span 523 to 823, which is 300 pixels. With
        // 20-pixel steps that means 15 moves between 16 positions.
        const auto ops = cutAnimation(1280, 1024, false, QRect(599, 904, 81, 25));
        QList<int> xs;
        int pauses = 0;
        for (const CutOp& op : ops) {
            if (op.kind == CutOp::Pause) {
                if (op.ms != 40) break;
                ++pauses;
            }
            if (op.kind == CutOp::Draw) xs << op.at.x();
        }
        QCOMPARE(pauses, 16);
        QCOMPARE(xs.first(), 523);
        QCOMPARE(xs.last(), 823);
        QCOMPARE(ops.front().kind, CutOp::ClearButton);
        QCOMPARE(ops.back().kind, CutOp::Pause);
    }

    // --- A whole reading through the operations ---

    void readingWithSignificatorCutAndDraw() {
        // One significator request, captioned without a number, is answered with card 40. Card 40
        // is stored as `CurQuer` and fills position 0 face up. `CurrentCard` 1 points at the first
        // position still to draw, whose label "first" appears in the prompt.
        chooseSpread("Querent", {40});
        QCOMPARE(view.cardRequests.size(), 1);
        QVERIFY(view.cardRequests[0].significator);
        QCOMPARE(view.cardRequests[0].caption, QStringLiteral("T80"));
        QCOMPARE(st.CurQuer, 40);
        QCOMPARE(readingOf(st).signsneeded, 0);
        QVERIFY(readingOf(st).spp.laid[0].chosen && readingOf(st).spp.laid[0].opened);
        QVERIFY(!readingOf(st).AdditAllowed);
        QCOMPARE(readingOf(st).CurrentCard, 1);
        QVERIFY(readingOf(st).phase == core::TablePhase::ReadyToShuffle);
        QCOMPARE(tableLabels(st).prompt, QStringLiteral("T66\r\nfirst"));

        // With cutting on, stopping the shuffle waits for a cut instead of dealing. A click beside
        // the pile changes nothing, and a click at the centre starts the cut. A click during the
        // cut is ignored, and running the pacer finishes the cut and deals the row.
        shuffleAndStop();
        QVERIFY(!view.backsDrawn.isEmpty());
        QVERIFY(!core::rowDealt(readingOf(st).phase));
        QVERIFY(readingOf(st).phase == core::TablePhase::WaitingForCut);
        ops->clickTable(5, 5); // beside the pile: still waiting
        pacer.run();
        QVERIFY(readingOf(st).phase == core::TablePhase::WaitingForCut);
        ops->clickTable(1024 / 2, 768 / 2);
        QVERIFY(readingOf(st).phase == core::TablePhase::Cutting);
        ops->clickTable(30, 60); // nothing reacts during the cut
        pacer.run();
        QVERIFY(core::rowDealt(readingOf(st).phase));
        QVERIFY(rowNumbers(st) == cardsInPlaySet(78));
        // After the deal all 78 cards are in the row, but the significator sits at slot 0 off the
        // table, so it cannot be drawn a second time.
        QCOMPARE(readingOf(st).crd[0].number, 40); // the significator left the row at its start
        QCOMPARE(readingOf(st).crd[0].x, TCard::OffTable);
        QCOMPARE(tableLabels(st).spread, QStringLiteral("Querent"));

        // The topmost card under the pointer is drawn.
        const QPoint p(readingOf(st).crd[30].x + 5, readingOf(st).crd[30].y + 50);
        const int top = topSlotAt(p);
        QVERIFY(top >= 30);
        const int drawn = readingOf(st).crd[top].number;
        ops->clickTable(p.x(), p.y());
        QCOMPARE(readingOf(st).spp.laid[1].card, drawn);
        QCOMPARE(readingOf(st).crd[top].x, TCard::OffTable);
        QCOMPARE(tableLabels(st).prompt, QStringLiteral("T67\r\nsecond"));
        // The third click fills the last position. `CurrentCard` 3 equals the position count, and
        // the prompt switches to T65.
        ops->clickTable(centreOf(60).x(), centreOf(60).y());
        QCOMPARE(readingOf(st).CurrentCard, 3);
        QCOMPARE(tableLabels(st).prompt, QStringLiteral("T65"));

        // Complete: the row gives an additional card only once a card was turned up.
        ops->clickTable(centreOf(10).x(), centreOf(10).y());
        QCOMPARE(readingOf(st).AdditCard, -1);
        ops->clickPosition(1);
        QVERIFY(readingOf(st).spp.laid[1].opened && readingOf(st).AdditAllowed);
        ops->clickPosition(1);
        QCOMPARE(view.meaningsOpened, QList<int>{drawn});
        const int extra = topSlotAt(centreOf(10));
        ops->clickTable(centreOf(10).x(), centreOf(10).y());
        QCOMPARE(readingOf(st).AdditCard, readingOf(st).crd[extra].number);
        QCOMPARE(readingOf(st).CurrentCard, 3);
    }

    void cancelledSignificatorStopsTheReading() {
        // No card answer is queued, so the first of two significator requests is cancelled. Its
        // caption is numbered "T80 1", `signsneeded` stays at 2 and no reading starts. A later
        // click on the table asks for a spread again, and the refused spread leads to no new card
        // request.
        chooseSpread("Pair", {});
        QCOMPARE(view.cardRequests.size(), 1);
        QCOMPARE(view.cardRequests[0].caption, QStringLiteral("T80 1"));
        QVERIFY(!readingOf(st).spp.laid[0].chosen);
        QCOMPARE(readingOf(st).signsneeded, 2);
        QVERIFY(readingOf(st).phase == core::TablePhase::NoReading);
        view.spreadAnswers.push_back({false, {}});
        ops->clickTable(500, 400); // a click on the table starts a new reading
        QCOMPARE(view.cardRequests.size(), 1);
        QVERIFY(view.spreadAnswers.empty());
    }

    void twoSignificatorsAndTheirPrompts() {
        // The stored querent card 12 is offered as the preselection. After both significators
        // `CurrentCard` is 2, the first ordinary position. Empty labels number significators as
        // "S1. " and ordinary positions from "1. " again, and a significator's title carries its
        // number ("two 2").
        st.CurQuer = 12;
        chooseSpread("Pair", {12, 50});
        QCOMPARE(view.cardRequests[0].preselect, 12);
        QCOMPARE(view.cardRequests[1].caption, QStringLiteral("T80 2"));
        QCOMPARE(readingOf(st).spp.laid[1].card, 50);
        QCOMPARE(readingOf(st).CurrentCard, 2);
        QCOMPARE(tableLabels(st).prompt, QStringLiteral("T66\r\na"));
        QCOMPARE(readingOf(st).spp.emptyPositionLabel(0), QStringLiteral("S1. "));
        QCOMPARE(readingOf(st).spp.emptyPositionLabel(2), QStringLiteral("1. "));
        QCOMPARE(readingOf(st).spp.positionTitle(1), QStringLiteral("two 2"));
    }

    void courtCardSignificatorWithMajorArcanaOnly() {
        // With the Major Arcana only, 22 cards are in play, yet court card 60 is still taken as
        // the significator. After a shuffle without a cut, the row holds exactly the 22 cards in
        // play, so card 60 is not among them.
        st.MajorOnly = true;
        chooseSpread("Querent", {60});
        QCOMPARE(readingOf(st).nc, 22);
        QCOMPARE(readingOf(st).spp.laid[0].card, 60);
        QCOMPARE(readingOf(st).signsneeded, 0);
        QCOMPARE(tableLabels(st).prompt, QStringLiteral("T66\r\nfirst"));
        st.cuttingdeck = false;
        shuffleAndStop();
        QVERIFY(rowNumbers(st) == cardsInPlaySet(22)); // the court card is not in the row
    }

    void manualInput() {
        // The first click on position 2 finds no queued answer and cancels. The request is
        // captioned with the position's number and name and uses the input list. In `CardChoice`
        // the second field turns the card: {7, true} lays 7 reversed.
        view.spreadAnswers.push_back({true, QStringLiteral("Three")});
        ops->enterByHand();
        pacer.run();
        QVERIFY(readingOf(st).phase == core::TablePhase::EnteringByHand);
        QCOMPARE(tableLabels(st).prompt, QStringLiteral("T75"));
        ops->clickPosition(2); // any empty position, whatever comes next
        QCOMPARE(view.cardRequests.back().caption, QStringLiteral("T117 3"));
        QCOMPARE(view.cardRequests.back().position, QStringLiteral("future"));
        QVERIFY(view.cardRequests.back().inputList);
        QCOMPARE(readingOf(st).spp.laid[2].chosen, false); // cancelled
        view.cardAnswers = {TableDialogs::CardChoice{7, true}};
        ops->clickPosition(2);
        QVERIFY(readingOf(st).spp.laid[2].chosen && readingOf(st).spp.laid[2].opened &&
                readingOf(st).spp.laid[2].reversed);
        QCOMPARE(tableLabels(st).prompt, QStringLiteral("T75"));
        ops->clickTable(centreOf(20).x(), centreOf(20).y()); // the row takes no clicks now
        QVERIFY(!readingOf(st).spp.laid[0].chosen);
        // Card 7 already lies at position 2, so the first answer is refused with message T79 and
        // the dialog is answered again with 8. Filling the last empty position ends manual input
        // with prompt T188.
        view.cardAnswers = {TableDialogs::CardChoice{7, false}, TableDialogs::CardChoice{8, false}};
        ops->clickPosition(0);
        QCOMPARE(view.messages, QStringList{"T79"});
        QCOMPARE(readingOf(st).spp.laid[0].card, 8);
        view.cardAnswers = {TableDialogs::CardChoice{9, false}};
        ops->clickPosition(1);
        QCOMPARE(tableLabels(st).prompt, QStringLiteral("T188"));
        QVERIFY(readingOf(st).phase != core::TablePhase::EnteringByHand);
        QCOMPARE(readingOf(st).CurrentCard, 3);
    }

    void automaticDraw() {
        // The automatic draw is decided when the spread is chosen and stays due through shuffle
        // and stop until the pacer plays it. A click on the row in between draws nothing.
        // Afterwards the significator 3 stays at position 0, and the three positions hold three
        // different face-up cards.
        st.drawauto = true;
        st.cuttingdeck = false;
        chooseSpread("Querent", {3});
        QVERIFY(readingOf(st).autoDrawDue);
        ops->shuffle();
        pacer.run(3);
        ops->stop();
        QVERIFY(readingOf(st).autoDrawDue);
        const int before = readingOf(st).CurrentCard;
        ops->clickTable(centreOf(20).x(), centreOf(20).y()); // ignored during the draw
        QCOMPARE(readingOf(st).CurrentCard, before);
        pacer.run();
        QVERIFY(!readingOf(st).autoDrawDue);
        QCOMPARE(readingOf(st).spp.laid[0].card, 3);
        std::set<int> cards;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(readingOf(st).spp.laid[i].opened);
            cards.insert(readingOf(st).spp.laid[i].card);
        }
        QCOMPARE(int(cards.size()), 3);
        // Every card lies face up: the prompt says so.
        QCOMPARE(tableLabels(st).prompt, st.text(Text::AllFaceUp));
        QVERIFY(readingOf(st).AdditAllowed);
    }

    void automaticDrawWith23Cards() {
        bool saw78 = false;
        // Each of twelve seeds starts a fresh table. The Extra deck's picture raises the cards in
        // play to 23 with the Major Arcana only. Every one of the 22 positions must get a distinct
        // card other than number 22, and across the seeds card 78 must be drawn at least once.
        for (quint32 seed = 1; seed <= 12; ++seed) {
            freshTable();
            random = Random(seed);
            st.drawauto = true;
            st.cuttingdeck = false;
            st.MajorOnly = true;
            st.DeskName = "Extra"; // a deck with the 79th card
            chooseSpread("Big");
            shuffleAndStop();
            QCOMPARE(readingOf(st).nc, 23);
            std::set<int> cards;
            for (int i = 0; i < 22; ++i) {
                QVERIFY(readingOf(st).spp.laid[i].chosen);
                QVERIFY(readingOf(st).spp.laid[i].card != 22);
                cards.insert(readingOf(st).spp.laid[i].card);
            }
            QCOMPARE(int(cards.size()), 22);
            saw78 = saw78 || cards.count(78);
        }
        QVERIFY(saw78);
    }

    // A spread with more positions than cards in play could never be finished: it is refused
    // with a message, by the menu and by manual input, and the table stays as it was.
    void spreadNeedingMoreCardsIsRefused() {
        // Three fits within 22 cards and builds its positions once. Huge needs 23, so it is
        // refused with T151, and the previous spread, its positions and the ReadyToShuffle phase
        // are all kept. Manual input refuses it the same way, and with all 78 cards Huge is laid
        // with 23 positions.
        st.MajorOnly = true;
        chooseSpread("Three");
        QCOMPARE(view.positionsBuilt, 1);
        chooseSpread("Huge");
        QCOMPARE(view.messages, QStringList{"T151"});
        QCOMPARE(readingOf(st).sprName, QStringLiteral("Three"));
        QCOMPARE(view.positionsBuilt, 1);
        QVERIFY(readingOf(st).phase == core::TablePhase::ReadyToShuffle);
        view.spreadAnswers.push_back({true, QStringLiteral("Huge")});
        ops->enterByHand();
        QCOMPARE(view.messages.size(), 2);
        QVERIFY(readingOf(st).phase != core::TablePhase::EnteringByHand);
        st.MajorOnly = false; // with the whole deck the same spread is laid
        chooseSpread("Huge");
        QCOMPARE(readingOf(st).sprName, QStringLiteral("Huge"));
        QCOMPARE(readingOf(st).spp.count(), 23);
    }

    // Starting manual input while an automatic draw waits for the shuffle: input takes over, no
    // card is drawn by the program, and input ends when the last position is filled.
    void inputCancelsAPendingAutomaticDraw() {
        // Cutting is still on from `freshTable` here, so the pending draw would wait for the
        // shuffle and cut. Manual input clears it instead, and no position gets a card until one
        // is entered.
        st.drawauto = true;
        chooseSpread("Three");
        QVERIFY(readingOf(st).autoDrawDue);
        view.spreadAnswers.push_back({true, QStringLiteral("Three")});
        ops->enterByHand();
        pacer.run();
        QVERIFY(readingOf(st).phase == core::TablePhase::EnteringByHand);
        QVERIFY(!readingOf(st).autoDrawDue);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!readingOf(st).spp.laid[i].chosen);
        view.cardAnswers = {TableDialogs::CardChoice{4, false}};
        ops->clickPosition(0);
        QVERIFY(readingOf(st).phase == core::TablePhase::EnteringByHand);
        view.cardAnswers = {TableDialogs::CardChoice{5, false}};
        ops->clickPosition(1);
        view.cardAnswers = {TableDialogs::CardChoice{6, true}};
        ops->clickPosition(2);
        QVERIFY(readingOf(st).phase != core::TablePhase::EnteringByHand);
        QCOMPARE(tableLabels(st).prompt, QStringLiteral("T188"));
        QVERIFY(view.cardRequests.back().inputList);
    }

    // A new reading whose significator choice is cancelled hides the old reading's Cut deck:
    // a click on the pile then starts a new reading instead of dealing this one.
    void cancelledReadingLeavesNoCut() {
        // The shuffle is stopped before the pacer plays any deal, so the pile waits for a cut. The
        // new spread's significator is then cancelled, which must leave that wait.
        chooseSpread("Three");
        ops->shuffle();
        pacer.run(3);
        ops->stop();
        QVERIFY(readingOf(st).phase == core::TablePhase::WaitingForCut);
        chooseSpread("Querent", {}); // Esc in the select-card dialog
        QVERIFY(readingOf(st).phase != core::TablePhase::WaitingForCut);
        view.spreadAnswers.push_back({false, {}});
        // The centre of the window is on the pile. The click must ask for a spread, which consumes
        // the refused answer, instead of cutting and dealing the old row.
        ops->clickTable(st.windowWidth() / 2, st.windowHeight() / 2);
        pacer.run();
        QVERIFY(!core::rowDealt(readingOf(st).phase));
        QVERIFY(view.spreadAnswers.empty()); // the click asked for a new spread
    }

    // The phase through a reading, step by step: each step's operation, the phase it leaves and
    // the buttons that phase shows.
    void phaseTransitions() {
        using P = TablePhase;
        // One step: a label reported on failure, the action, the phase it must leave and the
        // button set that phase must show.
        struct Step {
            const char* what;
            std::function<void()> act;
            P phase;
            PhaseControls buttons;
        };
        const PhaseControls none;
        // Each named set gives the five flags of `PhaseControls` in its own order. `none` leaves
        // them all at their defaults.
        const PhaseControls shuffleAndStop{true, true, false, false, false};
        const PhaseControls shuffling{true, true, true, false, false};
        const PhaseControls cut{false, false, false, true, false};
        const PhaseControls busy{false, false, false, false, true};
        const int w = st.windowWidth();
        const int h = st.windowHeight();
        // The steps run in order on one table, each from the state the previous one left. Two
        // cases depend on no answer being queued: the significator stays asked until the pacer
        // runs and then cancels to NoReading. "three laid" takes slots from the end of the row,
        // and without a cut a shuffle followed directly by stop already leaves DrawingFromRow.
        const std::vector<Step> steps = {
            {"start", [] {}, P::NoReading, none},
            {"significator asked",
             [&] {
                 view.spreadAnswers.push_back({true, "Querent"});
                 ops->chooseNewReading();
             },
             P::ChoosingSignificators, none},
            {"significator cancelled", [&] { pacer.run(); }, P::NoReading, none},
            {"click chooses a spread",
             [&] {
                 view.spreadAnswers.push_back({true, "Three"});
                 ops->clickTable(w / 2, h / 2);
                 pacer.run();
             },
             P::ReadyToShuffle, shuffleAndStop},
            {"click shuffles", [&] { ops->clickTable(w / 2, h / 2); }, P::Shuffling, shuffling},
            {"click stops",
             [&] {
                 pacer.run(3);
                 ops->clickTable(w / 2, h / 2);
             },
             P::WaitingForCut, cut},
            {"click beside the pile", [&] { ops->clickTable(1, 1); }, P::WaitingForCut, cut},
            {"click on the pile cuts", [&] { ops->clickTable(w / 2, h / 2); }, P::Cutting, busy},
            {"cut ends in the deal", [&] { pacer.run(); }, P::DrawingFromRow, none},
            {"three laid",
             [&] {
                 for (int k = 0; k < 3; ++k)
                     ops->layFromRow(readingOf(st).nc - 1 - k);
             },
             P::Complete, none},
            {"one turned up allows the additional card", [&] { ops->clickPosition(1); },
             P::DrawingFromRow, none},
            {"stop ends everything", [&] { ops->stopAll(); }, P::DrawingFromRow, none},
            {"new reading, no cut",
             [&] {
                 st.cuttingdeck = false;
                 chooseSpread("Three");
                 ops->shuffle();
                 ops->stop();
             },
             P::DrawingFromRow, none},
            {"automatic draw",
             [&] {
                 st.drawauto = true;
                 chooseSpread("Three");
                 ops->shuffle();
                 ops->stop();
             },
             P::DrawingAutomatically, none},
            {"automatic draw ends", [&] { pacer.run(); }, P::DrawingFromRow, none},
            {"by hand",
             [&] {
                 st.drawauto = false;
                 view.spreadAnswers.push_back({true, "Three"});
                 ops->enterByHand();
             },
             P::EnteringByHand, none},
            {"by hand, all three",
             [&] {
                 for (int i = 0; i < 3; ++i) {
                     view.cardAnswers = {TableDialogs::CardChoice{10 + i, false}};
                     ops->clickPosition(i);
                 }
             },
             P::DrawingFromRow, none},
        };
        // Each step checks the phase, the buttons derived from that phase, and that `ops->phase()`
        // reports the same phase as the reading.
        for (const Step& step : steps) {
            step.act();
            QVERIFY2(readingOf(st).phase == step.phase, step.what);
            QVERIFY2(phaseControls(readingOf(st).phase) == step.buttons, step.what);
            QCOMPARE(ops->phase(), readingOf(st).phase);
        }
    }

    // With no reading, toggling the automatic draw gives no message. Once a spread is chosen, a
    // second toggle is answered with T44, while the current reading keeps the draw decided at its
    // start. Toggling Major Arcana only changes the label but leaves the current reading at 78
    // cards.
    void optionMessagesWhileWaiting() {
        ops->toggleDrawAutomatically();
        QVERIFY(view.messages.isEmpty());
        chooseSpread("Three");
        ops->toggleDrawAutomatically();
        QCOMPARE(view.messages, QStringList{"T44"});
        QVERIFY(readingOf(st).autoDrawDue); // this reading keeps what was decided at its start
        ops->toggleMajorOnly();
        QCOMPARE(tableLabels(st).majorOnly, QStringLiteral("T115"));
        QCOMPARE(readingOf(st).nc, 78);
    }
};

// Runs under a non-GUI application object, as no test here creates a widget.
QTEST_GUILESS_MAIN(TestReading)
#include "tst_reading.moc"
