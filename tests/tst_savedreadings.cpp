// Reading files: writing, reading back, and opening them onto the table through the operations.
#include "ReadingForTests.h"
#include "TableFixture.h"
#include "TestSupport.h"
#include "core/app/PrintCommand.h"
#include "core/app/ProgramState.h"
#include "core/app/SavedReadings.h"
#include "core/app/Startup.h"
#include "core/app/TableLabels.h"
#include "core/app/TableOperations.h"
#include "core/deck/DeckChoice.h"
#include "core/deck/Random.h"
#include "core/output/ReadingFile.h"
#include "core/output/ReportText.h"
#include "core/util/TextLimits.h"

#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace core;

namespace {

const QString noSuchFile = QStringLiteral("T191");

// Interface text `id` of the numbered pack.
QString numbered(Text id) {
    return u'T' + QString::number(int(id));
}

// A sound reading file: the row holds the cards in play in order (every other one reversed), the
// positions hold `placed`.
QStringList soundFile(int c, const QString& spread, const QString& deck,
                      const QList<ReadingCard>& placed, const QString& flags = "0,1,0,0") {
    QStringList lines{QString::number(placed.size()), spread, deck,
                      QString::number(c) + u',' + flags};
    for (int v = 0; v < c; ++v)
        lines << QStringLiteral("%1,%2,0").arg(cardForDealValue(v, c)).arg(v % 2);
    for (const ReadingCard& p : placed)
        lines << QStringLiteral("%1,%2").arg(p.number).arg(p.reversed ? 1 : 0);
    return lines;
}

QByteArray bytesOf(const QStringList& lines) {
    return "\xEF\xBB\xBF" + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

} // namespace

class TestSavedReadings : public QObject, TableFixture {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<SavedReadings> readings;

    void freshTable() {
        readings.reset();
        resetTable(dir.path());
        st.setSpreads({"Three", "Querent"});
        st.DeskName = "Velloran";
        readings = std::make_unique<SavedReadings>(st, *ops, view,
                                                   [] { return QStringLiteral("31/12/2024"); });
    }

    // A whole live reading: the spread (significators answered from `significators`), shuffle,
    // stop, a card drawn from the row into every position and turned up.
    void playReading(const QString& spread, std::initializer_list<int> significators = {}) {
        view.spreadAnswers.push_back({true, spread});
        for (int c : significators)
            view.cardAnswers.push_back(TableDialogs::CardChoice{c, false});
        ops->chooseNewReading();
        pacer.run();
        ops->shuffle();
        pacer.run(3);
        ops->stop();
        pacer.run();
        QVERIFY(core::rowDealt(readingOf(st).phase));
        for (int slot = readingOf(st).nc - 1; readingOf(st).CurrentCard < readingOf(st).spp.count();
             --slot) {
            if (readingOf(st).crd[slot].x == TCard::OffTable) continue;
            const int position = readingOf(st).CurrentCard;
            ops->layFromRow(slot);
            ops->clickPosition(position);
        }
    }

    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath("Saved/" + name);
        testsupport::writeFile(path, bytes);
        return path;
    }

    // What a user sees of the table and the options, for "nothing changed".
    static QStringList snapshot(const ProgramState& s) {
        QStringList out{s.reading().sprName,
                        s.DeskName,
                        QString::number(s.reading().nc),
                        QStringLiteral("flags %1%2%3%4")
                            .arg(s.MajorOnly)
                            .arg(s.UseReversed)
                            .arg(s.ThalmerStyle)
                            .arg(s.Strength11),
                        QStringLiteral("ready %1 current %2")
                            .arg(core::rowDealt(s.reading().phase))
                            .arg(s.reading().CurrentCard),
                        tableLabels(s).spread,
                        tableLabels(s).prompt,
                        tableLabels(s).majorOnly};
        QString row;
        for (int k = 0; k < MaxCards; ++k)
            row += QStringLiteral("%1%2@%3,%4 ")
                       .arg(s.reading().crd[k].number)
                       .arg(s.reading().crd[k].reversed ? "r" : "")
                       .arg(s.reading().crd[k].x)
                       .arg(s.reading().crd[k].y);
        out << row;
        QString spread = QString::number(s.reading().spp.count()) + u':';
        for (int i = 0; i < s.reading().spp.count(); ++i)
            spread += QStringLiteral(" %1%2%3")
                          .arg(s.reading().spp.laid[i].card)
                          .arg(s.reading().spp.laid[i].reversed ? "r" : "",
                               s.reading().spp.laid[i].opened ? "o" : "");
        out << spread;
        return out;
    }

public:
    TestSavedReadings() : TableFixture(1) {}

private slots:
    void initTestCase() {
        testsupport::writeFile(dir.filePath("Spreads/English/Three.spread"),
                               "3\n0,0,past\n100,0,present\n200,0,future\n");
        testsupport::writeFile(dir.filePath("Spreads/English/Querent.spread"),
                               "3\nS,0,0,you\n100,0,first\n200,0,second\n");
        testsupport::writeFile(dir.filePath("Spreads/English/Broken.spread"), "3\n0,0,a\nx\n");
        testsupport::writeFile(dir.filePath("Spreads/English/Empty.spread"), "0\n");
        testsupport::writeFile(dir.filePath("Spreads/English/Short.spread"), "2\n1,2,a\n");
        QDir().mkpath(dir.filePath("Pics/Velloran"));
        QDir().mkpath(dir.filePath("Pics/Other"));
        // A deck with the extra 79th card.
        testsupport::writeFile(dir.filePath("Pics/Quill/78.jpg"), testsupport::jpegBytes());
        testsupport::writeLines(dir.filePath("Langs/English/Cards.lng"),
                                testsupport::numberedTitles());
        QDir().mkpath(dir.filePath("Saved"));
    }
    void init() { freshTable(); }

    // Save a live reading, start again from nothing, open it: the same table comes back.
    void saveThenOpenBringsTheReadingBack() {
        st.UseReversed = true;
        st.ThalmerStyle = true;
        st.DeskName = "Other";
        playReading("Querent", {40});
        view.commentAnswers.push_back(QStringLiteral("  Will it rain?  \r\n\tYes.\r\n"));
        const QString path = dir.filePath("Saved/round.reading");
        view.fileAnswers.push_back(path);
        readings->save();
        QVERIFY(view.messages.isEmpty());
        const ProgramState saved = st;
        QVERIFY(saved.reading().spp.laid[1].reversed !=
                saved.reading().spp.laid[2].reversed); // both ways are tried

        freshTable();
        view.fileAnswers.push_back(path);
        readings->open();
        QCOMPARE(view.messages, QStringList());
        QCOMPARE(view.fileRequests.size(), 1);
        QVERIFY(!view.fileRequests[0].save);
        QCOMPARE(readingOf(st).sprName, QStringLiteral("Querent"));
        QCOMPARE(st.DeskName, QStringLiteral("Other"));
        QCOMPARE(readingOf(st).nc, 78);
        QVERIFY(!st.MajorOnly && st.UseReversed && st.ThalmerStyle && !st.Strength11);
        for (int k = 0; k < 78; ++k) {
            QCOMPARE(readingOf(st).crd[k].number, saved.reading().crd[k].number);
            QCOMPARE(readingOf(st).crd[k].reversed, saved.reading().crd[k].reversed);
        }
        QCOMPARE(readingOf(st).spp.count(), 3);
        QCOMPARE(readingOf(st).spp.laid[0].card, 40);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(readingOf(st).spp.laid[i].card, saved.reading().spp.laid[i].card);
            // A significator takes the flag its slot got at the deal, as the row line says.
            if (!readingOf(st).spp.positions[i].significator)
                QCOMPARE(readingOf(st).spp.laid[i].reversed, saved.reading().spp.laid[i].reversed);
            QVERIFY(readingOf(st).spp.laid[i].chosen && readingOf(st).spp.laid[i].opened);
            // The laid cards left the row.
            for (int k = 0; k < 78; ++k)
                if (readingOf(st).crd[k].number == readingOf(st).spp.laid[i].card)
                    QCOMPARE(readingOf(st).crd[k].x, TCard::OffTable);
        }
        QVERIFY(core::rowDealt(readingOf(st).phase));
        QCOMPARE(readingOf(st).CurrentCard, 3);
        QCOMPARE(readingOf(st).signsneeded, 0);
        QVERIFY(st.reading().controls.cantoggle);
        QVERIFY(readingOf(st).phase != core::TablePhase::EnteringByHand);
        QCOMPARE(tableLabels(st).prompt, QStringLiteral("T116"));
        QCOMPARE(view.commentShown, QStringLiteral("Will it rain?\r\nYes.\r\n\r\n"));
        QVERIFY(view.commentsVisible);
        // A click on a laid card now opens its meaning.
        ops->clickPosition(1);
        QCOMPARE(view.meaningsOpened, QList<int>{readingOf(st).spp.laid[1].card});
    }

    // The bytes of a small reading with the Major Arcana alone and a two-line comment.
    void writtenFileMatchesTheFixture() {
        readingOf(st).nc = 22;
        st.MajorOnly = true;
        st.Strength11 = true;
        readingOf(st).sprName = "Three";
        st.DeskName = "Velloran";
        for (int k = 0; k < 22; ++k) {
            readingOf(st).crd[k].number = 21 - k;
            readingOf(st).crd[k].reversed = k % 5 == 0;
        }
        readingOf(st).spp.resize(3);
        readingOf(st).spp.laid[0].card = 2;
        readingOf(st).spp.laid[1].card = 19;
        readingOf(st).spp.laid[2] = {7, true};
        const QString path = dir.filePath("small.reading");
        QVERIFY(writeReadingFile(
            path, SavedReadings::currentReading(st, QStringLiteral("Career\nAsked on Monday"))));
        QFile written(path), fixture(QUORVANE_FIXTURES "/reading/small.reading");
        QVERIFY(written.open(QIODevice::ReadOnly) && fixture.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), fixture.readAll());
        // With no comment the file ends with the last position line.
        QVERIFY(writeReadingFile(path, SavedReadings::currentReading(st, QString())));
        QFile again(path);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QVERIFY(again.readAll().endsWith("\r\n19,0\r\n7,1\r\n"));
    }

    void defaultFileName_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("spread");
        QTest::addColumn<QString>("extraCardDeck");
        QTest::addColumn<QString>("name");
        QTest::newRow("slashes") << "31/12/2024"
                                 << "Question 2"
                                 << ""
                                 << "31.12.2024 - Question 2";
        QTest::newRow("backslashes") << "31\\12\\24"
                                     << "Three"
                                     << ""
                                     << "31.12.24 - Three";
        QTest::newRow("dots stay") << "31.12.2024"
                                   << "Three"
                                   << ""
                                   << "31.12.2024 - Three";
        QTest::newRow("extra card") << "2024/12/31"
                                    << "Three"
                                    << "Quillmere"
                                    << "2024.12.31 -Quillmere- Three";
        QTest::newRow("slash in a pack's name") << "1/2/3"
                                                << "Yes/No"
                                                << ""
                                                << "1.2.3 - Yes.No";
    }
    void defaultFileName() {
        QFETCH(QString, date);
        QFETCH(QString, spread);
        QFETCH(QString, extraCardDeck);
        QFETCH(QString, name);
        QCOMPARE(defaultReadingName(date, spread, extraCardDeck), name);
    }

    // The save offers the date and the spread's display name in the Saved folder; cancelling the
    // comment saves without one; cancelling the file dialog writes nothing.
    void saveAsksForCommentThenFile() {
        readings->save();
        QCOMPARE(view.messages, QStringList{"T92"});
        QVERIFY(view.fileRequests.isEmpty());

        playReading("Three");
        readings->save(); // "No comments", then the dialog is cancelled
        QCOMPARE(view.fileRequests.size(), 1);
        QVERIFY(view.fileRequests[0].save);
        QCOMPARE(view.fileRequests[0].name, QStringLiteral("31.12.2024 - Three"));
        QCOMPARE(view.fileRequests[0].folder, dir.filePath("Saved/"));
        QVERIFY(!QFile::exists(dir.filePath("Saved/31.12.2024 - Three")));
    }

    // 22 or 23 cards in play mean the Major Arcana alone, 78 or 79 the whole deck, whatever the
    // file's flag says. A laid card outside the cards in play takes the slot past the row.
    void majorArcanaFollowsTheCards_data() {
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<bool>("major");
        QTest::newRow("22") << 22 << "0,0,0,0" << true;
        QTest::newRow("23") << 23 << "0,0,0,0" << true;
        QTest::newRow("78") << 78 << "1,0,0,0" << false;
        QTest::newRow("79") << 79 << "1,0,0,0" << false;
    }
    void majorArcanaFollowsTheCards() {
        QFETCH(int, c);
        QFETCH(QString, flags);
        QFETCH(bool, major);
        const QString path = write(
            "major.reading",
            bytesOf(soundFile(c, "Querent", "Quill", {{40, true}, {3, false}, {20, true}}, flags)));
        QVERIFY(readings->openReading(path));
        QCOMPARE(st.MajorOnly, major);
        QCOMPARE(tableLabels(st).majorOnly, major ? QStringLiteral("T115") : QString());
        QCOMPARE(readingOf(st).nc, c);
        QCOMPARE(readingOf(st).spp.laid[0].card, 40);
        // Cards in play keep the flag of their row line (odd slots are reversed), whatever the
        // position line says; card 40 takes its own when it is not in play.
        QVERIFY(readingOf(st).spp.laid[1].reversed);
        QVERIFY(!readingOf(st).spp.laid[2].reversed);
        QCOMPARE(readingOf(st).spp.laid[0].reversed, major);
        if (major) QCOMPARE(readingOf(st).crd[c].number, 40);
        QVERIFY(readingOf(st).spp.laid[0].opened && readingOf(st).spp.laid[1].opened &&
                readingOf(st).spp.laid[2].opened);
    }

    // A damaged file is read and checked whole before anything changes: "No such file!" and the
    // table, the options and the comments window stay as they were.
    void damagedFileChangesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The message's last line: what is wrong.
        QTest::addColumn<QString>("why");
        const QStringList good =
            soundFile(78, "Three", "Velloran", {{5, false}, {17, true}, {40, false}});
        auto with = [&](int line, const QString& text) {
            QStringList l = good;
            l[line] = text;
            return bytesOf(l);
        };
        QTest::newRow("empty file") << QByteArray() << numbered(Text::FileEndsEarly);
        QTest::newRow("too few lines")
            << bytesOf(good.mid(0, good.size() - 1)) << numbered(Text::FileEndsEarly);
        QTest::newRow("only the head") << bytesOf(good.mid(0, 4)) << numbered(Text::FileEndsEarly);
        QTest::newRow("C negative") << with(3, "-1,0,0,0,0") << numbered(Text::DamagedLine) + " 4";
        QTest::newRow("C huge") << with(3, "99999999999,0,0,0,0")
                                << numbered(Text::DamagedLine) + " 4";
        QTest::newRow("C past the deck")
            << with(3, "80,0,0,0,0") << numbered(Text::DamagedLine) + " 4";
        QTest::newRow("line 1 not a number")
            << with(0, "three") << numbered(Text::DamagedLine) + " 1";
        QTest::newRow("C not a number")
            << with(3, "seventy,0,1,0,0") << numbered(Text::DamagedLine) + " 4";
        QTest::newRow("row card not a number")
            << with(10, "x,0,0") << numbered(Text::DamagedLine) + " 11";
        QTest::newRow("position card not a number")
            << with(82, "1O,1") << numbered(Text::DamagedLine) + " 83";
        QTest::newRow("row card above 78")
            << with(4, "79,0,0") << numbered(Text::DamagedLine) + " 5";
        QTest::newRow("position card negative")
            << with(83, "-5,0") << numbered(Text::DamagedLine) + " 84";
        QTest::newRow("a card twice in the row") << with(5, "0,0,0") << QString();
        // Raw bytes in place of one line.
        auto withBytes = [&](int line, const QByteArray& raw) {
            QByteArray bytes = "\xEF\xBB\xBF";
            for (int i = 0; i < good.size(); ++i)
                bytes += (i == line ? raw : good[i].toUtf8()) + "\r\n";
            return bytes;
        };
        QTest::newRow("invalid UTF-8 in the deck's name")
            << withBytes(2, "Vell\xC3\x28oran") << numbered(Text::DamagedLine) + " 3";
        QTest::newRow("invalid UTF-8 in the spread's name") << withBytes(1, "Thr\xFF"
                                                                            "ee")
                                                            << numbered(Text::DamagedLine) + " 2";
        QTest::newRow("invalid UTF-8 in a card") << withBytes(20, "1\xFF"
                                                                  "6,0,0")
                                                 << numbered(Text::DamagedLine) + " 21";
        QTest::newRow("more positions than a spread can have")
            << with(0, "80") << numbered(Text::DamagedLine) + " 1";
        QTest::newRow("spread name with ../")
            << with(1, "../English/Three") << numbered(Text::DamagedLine) + " 2";
        QTest::newRow("spread name ..") << with(1, "..") << numbered(Text::DamagedLine) + " 2";
        QTest::newRow("deck name with a separator")
            << with(2, "Velloran/../..") << numbered(Text::DamagedLine) + " 3";
        QTest::newRow("empty deck name") << with(2, "") << numbered(Text::DamagedLine) + " 3";
        // 79 cards in play and a laid card that is none of them: no spare slot is left.
        QStringList all =
            soundFile(79, "Three", "Velloran", {{78, false}, {17, true}, {40, false}});
        all[4 + 78] = "77,0,0";
        QTest::newRow("79 in play, laid card not among them") << bytesOf(all) << QString();
    }
    void damagedFileChangesNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        st.numberofextracards = 1;
        st.UseReversed = true;
        st.Strength11 = true;
        playReading("Querent", {12});
        view.showComments(QStringLiteral("kept"));
        const QStringList before = snapshot(st);
        const QString path = write("damaged.reading", bytes);
        QVERIFY(!readings->openReading(path));
        QCOMPARE(view.messages.size(), 1);
        // "No such file!", and below it the file and what is wrong with it.
        const QStringList message = view.messages[0].split(u'\n');
        QCOMPARE(message.mid(0, 2), (QStringList{noSuchFile, QDir::toNativeSeparators(path)}));
        if (!why.isEmpty()) QCOMPARE(message.value(2), why);
        QCOMPARE(snapshot(st), before);
        QVERIFY(view.commentsVisible);
        QCOMPARE(view.positionsBuilt, 1);
    }

    void missingFileIsNoSuchFile() {
        const QString path = dir.filePath("Saved/none.reading");
        QVERIFY(!readings->openReading(path));
        QCOMPARE(view.messages, QStringList{noSuchFile + u'\n' + QDir::toNativeSeparators(path) +
                                            u'\n' + numbered(Text::FileMissing)});
    }

    // A file the program refuses (a spread no longer in the catalogue, a 79-card reading while
    // the deck has 78) leaves the four options of line 4 alone as well.
    void refusedFileLeavesTheOptions() {
        playReading("Three");
        const QStringList before = snapshot(st);
        const QString unknown = write(
            "unknown.reading", bytesOf(soundFile(22, "Nope", "Velloran", {{1, false}}, "1,1,1,1")));
        QVERIFY(!readings->openReading(unknown));
        QCOMPARE(view.messages, QStringList{"T108 'Nope'."});
        QCOMPARE(snapshot(st), before);

        const QString zen = write(
            "zen.reading", bytesOf(soundFile(79, "Three", "Velloran",
                                             {{78, false}, {1, true}, {2, false}}, "1,1,1,1")));
        QVERIFY(!readings->openReading(zen));
        QCOMPARE(view.extraDeckWarnings, 1);
        QCOMPARE(snapshot(st), before);
        QCOMPARE(view.positionsBuilt, 1);
    }

    // Titles, the extra card and the names offered for the reading and its reports follow the deck
    // the reading is laid with, whatever deck was chosen before. A reading whose deck is gone is
    // laid with the default deck, and the user is told.
    void theReadingsDeckGivesTitlesAndNames_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("deck"); // the reading's
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("laidWith");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("78 cards, the 79-card deck chosen") << "Quill"
                                                           << "Velloran" << 78 << "Velloran"
                                                           << "L57"
                                                           << "31.12.2024 - Three";
        QTest::newRow("79 cards, a 78-card deck chosen") << "Velloran"
                                                         << "Quill" << 79 << "Quill"
                                                         << "Trust"
                                                         << "31.12.2024 -Quill- Three";
        QTest::newRow("79 cards, their deck chosen") << "Quill"
                                                     << "Quill" << 79 << "Quill"
                                                     << "Trust"
                                                     << "31.12.2024 -Quill- Three";
        QTest::newRow("deck gone, the 79-card deck chosen") << "Quill"
                                                            << "Gone" << 78 << "Velloran"
                                                            << "L57"
                                                            << "31.12.2024 - Three";
    }
    void theReadingsDeckGivesTitlesAndNames() {
        QFETCH(QString, chosen);
        QFETCH(QString, deck);
        QFETCH(int, c);
        QFETCH(QString, laidWith);
        QFETCH(QString, title);
        QFETCH(QString, name);
        applyDeckChoice(st, {chosen, false, false});
        view.messages.clear();
        QVERIFY(readings->openReading(
            write("deck.reading",
                  bytesOf(soundFile(c, "Three", deck, {{47, true}, {1, false}, {2, false}})))));
        QCOMPARE(view.messages, deck == "Gone" ? QStringList{"T202 'Gone'."} : QStringList());
        QCOMPARE(st.DeskName, laidWith);
        QCOMPARE(st.numberofextracards, c == 79 ? 1 : 0);
        QCOMPARE(st.CdTitle[47], title);

        readings->save();
        QCOMPARE(view.fileRequests.last().name, name);
        ReportRequest report = reportRequest(st);
        report.today = "31/12/2024";
        QCOMPARE(cardName(report, 0), title + " (T78) ");
        QCOMPARE(keptReportPath(report, dir.filePath("Saved"), "pdf"),
                 dir.filePath("Saved/" + name + ".pdf"));
    }

    // The reports' comment starts with the reading's own comment, typed when saving it or opened
    // with it, followed by the date line; a new reading starts from the date alone.
    void readingCommentGoesIntoTheReports() {
        readingOf(st).commentDate = st.print.tcomm = "31/12/2024";
        playReading("Three");
        view.commentAnswers.push_back(QStringLiteral("Will it rain?\r\nSoon?"));
        const QString path = dir.filePath("Saved/comment.reading");
        view.fileAnswers.push_back(path);
        readings->save();
        QCOMPARE(st.print.tcomm, QStringLiteral("Will it rain?\r\nSoon?\r\n31/12/2024"));

        playReading("Three");
        QCOMPARE(st.print.tcomm, QStringLiteral("31/12/2024"));
        QVERIFY(readings->openReading(path));
        QCOMPARE(st.print.tcomm, QStringLiteral("Will it rain?\r\nSoon?\r\n31/12/2024"));
        // A comment the user wrote for the reports of a reading without one stays.
        playReading("Three");
        st.print.tcomm = "for my notes";
        playReading("Three");
        QCOMPARE(st.print.tcomm, QStringLiteral("for my notes"));
    }

    // A chosen spread that is missing, damaged or without positions is refused with message 109,
    // for a reading and for input by hand, and the table stays as it was.
    void unreadableChosenSpreadIsRefused_data() {
        QTest::addColumn<QString>("spread");
        QTest::addColumn<QString>("message"); // "The spread is damaged", and below it why
        QTest::newRow("missing") << "Gone"
                                 << "T109\nGone\n" + numbered(Text::FileMissing);
        QTest::newRow("damaged") << "Broken"
                                 << "T109\n" +
                                        QDir::toNativeSeparators(
                                            dir.filePath("Spreads/English/Broken.spread")) +
                                        u'\n' + numbered(Text::DamagedLine) + " 3";
        QTest::newRow("cut short")
            << "Short"
            << "T109\n" + QDir::toNativeSeparators(dir.filePath("Spreads/English/Short.spread")) +
                   u'\n' + numbered(Text::FileEndsEarly);
        QTest::newRow("no positions") << "Empty"
                                      << "T109";
    }
    void unreadableChosenSpreadIsRefused() {
        QFETCH(QString, spread);
        QFETCH(QString, message);
        playReading("Three");
        const QStringList before = snapshot(st);
        const int built = view.positionsBuilt;
        view.messages.clear();
        view.spreadAnswers.push_back({true, spread});
        ops->chooseNewReading();
        view.spreadAnswers.push_back({true, spread});
        ops->enterByHand();
        pacer.run();
        QCOMPARE(view.messages, (QStringList{message, message}));
        QCOMPARE(snapshot(st), before);
        QCOMPARE(view.positionsBuilt, built);
    }

    // Files the program opens even though they are odd.
    void oddButSoundFiles() {
        // A deck that is no longer there: the standard deck with plain naming, and a word.
        QVERIFY(readings->openReading(write(
            "gone.reading", bytesOf(soundFile(78, "Three", "Gone",
                                              {{5, false}, {6, false}, {7, false}}, "0,0,1,1")))));
        QCOMPARE(st.DeskName, QStringLiteral("Velloran"));
        QVERIFY(!st.ThalmerStyle && !st.Strength11);
        QCOMPARE(view.messages, QStringList{"T202 'Gone'."});
        view.messages.clear();

        // One bad byte in the comment costs only that character.
        QStringList lines = soundFile(78, "Three", "Other", {{5, false}, {6, false}, {7, false}});
        lines << "Caf\xC3 au lait"
              << "next line";
        QByteArray bytes = "\xEF\xBB\xBF";
        for (const QString& line : lines)
            bytes +=
                (line.startsWith("Caf") ? QByteArray("Caf\xC3 au lait") : line.toUtf8()) + "\r\n";
        QVERIFY(readings->openReading(write("byte.reading", bytes)));
        QCOMPARE(st.DeskName, QStringLiteral("Other"));
        QCOMPARE(readingOf(st).spp.laid[2].card, 7);
        QCOMPARE(view.commentShown, QStringLiteral("Caf\uFFFD au lait\r\nnext line\r\n"));
        QVERIFY(view.messages.isEmpty());

        // A comment as long as a comment may be comes back whole.
        lines = soundFile(78, "Three", "Other", {{5, false}, {6, false}, {7, false}});
        const QString big(TextLimit::CommentText - 2, u'x');
        lines << big;
        QVERIFY(readings->openReading(write("big.reading", bytesOf(lines))));
        QCOMPARE(view.commentShown, big + "\r\n");
    }

    // A reading whose spread has changed since it was saved: the file's own count of position
    // lines is read, the cards are laid into the positions the spread has now, the comment stays
    // a comment, and the user is told. New positions wait, empty, for cards from the row.
    void spreadChangedSince_data() {
        QTest::addColumn<QList<ReadingCard>>("placed");
        QTest::addColumn<int>("laid");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("a position added")
            << QList<ReadingCard>{{5, false}, {6, true}} << 2 << "T68\r\nfuture";
        QTest::newRow("a position removed")
            << QList<ReadingCard>{{5, false}, {6, true}, {7, false}, {8, false}} << 3 << "T116";
    }
    void spreadChangedSince() {
        QFETCH(QList<ReadingCard>, placed);
        QFETCH(int, laid);
        QFETCH(QString, prompt);
        QStringList lines = soundFile(78, "Three", "Velloran", placed);
        lines << "the comment";
        QVERIFY(readings->openReading(write("changed.reading", bytesOf(lines))));
        QCOMPARE(view.messages, QStringList{"T203"});
        QCOMPARE(readingOf(st).spp.count(), 3);
        QCOMPARE(readingOf(st).CurrentCard, laid);
        for (int i = 0; i < laid; ++i)
            QCOMPARE(readingOf(st).spp.laid[i].card, placed[i].number);
        QCOMPARE(tableLabels(st).prompt, prompt);
        QCOMPARE(view.commentShown, QStringLiteral("the comment\r\n"));
        // A card saved in a position that is gone stays in the row.
        for (int k = laid; k < placed.size(); ++k)
            for (int slot = 0; slot < 78; ++slot)
                if (readingOf(st).crd[slot].number == placed[k].number)
                    QVERIFY(readingOf(st).crd[slot].x != TCard::OffTable);
        if (laid < 3) {
            // The empty position takes the next card drawn from the row.
            int slot = 0;
            while (readingOf(st).crd[slot].x == TCard::OffTable)
                ++slot;
            ops->layFromRow(slot);
            QCOMPARE(readingOf(st).CurrentCard, 3);
            QCOMPARE(readingOf(st).spp.laid[2].card, readingOf(st).crd[slot].number);
        }
    }

    // What is no reading file is refused without reading it: a file larger than any reading, a
    // pipe (which would wait for ever), a device without end, a folder.
    void notAReadingFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why");
        QTest::newRow("comment over the limit") << "long comment" << numbered(Text::FileTooLarge);
        QTest::newRow("pipe") << "fifo" << numbered(Text::NotAFile);
        QTest::newRow("device") << "device" << numbered(Text::NotAFile);
        QTest::newRow("folder") << "folder" << numbered(Text::NotAFile);
    }
    void notAReadingFile() {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        QString path = dir.filePath("Saved/odd.reading");
        QFile::remove(path);
        QDir(path).removeRecursively();
        if (kind == "long comment") {
            QStringList lines =
                soundFile(78, "Three", "Velloran", {{5, false}, {6, false}, {7, false}});
            lines << QString(TextLimit::ReadingFile, u'x');
            write("odd.reading", bytesOf(lines));
        } else if (kind == "fifo") {
#ifdef Q_OS_UNIX
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#else
            QSKIP("no pipes in the file system here");
#endif
        } else if (kind == "device") {
            path = QStringLiteral("/dev/zero");
            if (!QFileInfo::exists(path)) QSKIP("no /dev/zero here");
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        playReading("Three");
        const QStringList before = snapshot(st);
        QVERIFY(!readings->openReading(path));
        QCOMPARE(view.messages,
                 QStringList{noSuchFile + u'\n' + QDir::toNativeSeparators(path) + u'\n' + why});
        QCOMPARE(snapshot(st), before);
    }

    // A spread name that differs from the catalogue's only in letter case takes the catalogue's
    // spelling, so the spread file is found where names are case-sensitive.
    void spreadNameTakesTheCataloguesSpelling() {
        const QString path = write(
            "case.reading",
            bytesOf(soundFile(78, "tHREE", "Velloran", {{1, false}, {2, false}, {3, false}})));
        QVERIFY(readings->openReading(path));
        QCOMPARE(readingOf(st).sprName, QStringLiteral("Three"));
        QCOMPARE(readingOf(st).spp.count(), 3);
        QVERIFY(view.messages.isEmpty());
        QVERIFY(!view.commentsVisible);
    }

    // A write that fails says so and leaves the reading on the table and the old file whole;
    // a successful one replaces the old file completely.
    void failedWriteKeepsEverything() {
        playReading("Three");
        const QStringList before = snapshot(st);
        const QString folderInTheWay = dir.filePath("Saved/folder.reading");
        QDir().mkpath(folderInTheWay + "/inside");
        for (const QString& path : {folderInTheWay, dir.filePath("Saved/missing/x.reading")}) {
            view.messages.clear();
            view.fileAnswers.push_back(path);
            readings->save();
            // The message names the file.
            QCOMPARE(view.messages.size(), 1);
            QVERIFY2(view.messages[0].startsWith("T190\n" + path + "\n"),
                     qPrintable(view.messages[0]));
            QCOMPARE(snapshot(st), before);
        }
        QVERIFY(QFileInfo(folderInTheWay + "/inside").isDir());
        QCOMPARE(
            QDir(dir.filePath("Saved")).entryList({"*folder*"}, QDir::AllEntries | QDir::Hidden),
            QStringList{"folder.reading"}); // no half-written file beside it

        const QString path = dir.filePath("Saved/twice.reading");
        testsupport::writeFile(path, QByteArray(10000, 'o'));
        view.messages.clear();
        view.fileAnswers.push_back(path);
        readings->save();
        QVERIFY(view.messages.isEmpty());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytesOf(readingFileLines(SavedReadings::currentReading(st, {}))));
    }

    // Opening from the middle of a shuffle ends it and lays the reading.
    void openingDuringAShuffle() {
        view.spreadAnswers.push_back({true, "Three"});
        ops->chooseNewReading();
        ops->shuffle();
        pacer.run(3);
        QVERIFY(readingOf(st).phase == core::TablePhase::Shuffling);
        QVERIFY(readings->openReading(write(
            "s.reading",
            bytesOf(soundFile(78, "Three", "Velloran", {{5, false}, {6, true}, {7, false}})))));
        QVERIFY(readingOf(st).phase != core::TablePhase::Shuffling);
        pacer.run(50);
        QVERIFY(core::rowDealt(readingOf(st).phase));
        QCOMPARE(readingOf(st).CurrentCard, 3);
        QVERIFY(readingOf(st).spp.laid[2].opened);
    }
};

QTEST_GUILESS_MAIN(TestSavedReadings)
#include "tst_savedreadings.moc"
