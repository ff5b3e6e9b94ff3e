/*
 * Tests Spread, a list of card positions with explanations and significator marks. It covers how
 * the positions are numbered and named, how file lines are parsed into them, and how their file
 * coordinates are laid out for a window width. It also checks how they are written back, both as
 * lines and through SaveLayout and ParseSpread with ProgramFolders. A file holds a count line,
 * then one line per position: x,y,explanation, or the same prefixed with S, for a significator.
 * The reading test splits text into lines itself before readLines, while the file tests work on
 * real files in a temporary Spreads folder.
 */
#include "TestSupport.h"
#include "core/spreads/Spread.h"
#include "core/spreads/SpreadFiles.h"
#include "core/util/ProgramFolders.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace core;

class TestSpreadParser : public QObject {
    Q_OBJECT

    static Spread fresh() {
        // Each parsing and layout test starts from a Spread passed through clear().
        Spread p;
        p.clear();
        return p;
    }

private slots:
    // How every position is numbered and named, wherever it is shown: the table, the editor, the
    // reports and the tips. `kinds` gives the spread, S for a significator, - for a position.
    void positionNames_data() {
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("numbered");
        QTest::addColumn<QString>("title");
        // Positions and significators are numbered apart: a plain position counts only plain
        // positions from 1, and a significator counts only significators. A lone significator is
        // labelled S and its title is just its name; with two or more, the title is the name
        // followed by its number.
        QTest::newRow("first, no significator") << "---" << 0 << 1 << "1"
                                                << "1"
                                                << "1. p0";
        QTest::newRow("third, no significator") << "---" << 2 << 3 << "3"
                                                << "3"
                                                << "3. p2";
        QTest::newRow("the only significator") << "S--" << 0 << 1 << "S"
                                               << "S1"
                                               << "p0";
        QTest::newRow("after the only one") << "S--" << 1 << 1 << "1"
                                            << "1"
                                            << "1. p1";
        QTest::newRow("last after the only one") << "S--" << 2 << 2 << "2"
                                                 << "2"
                                                 << "2. p2";
        QTest::newRow("first of two") << "SS-" << 0 << 1 << "S1"
                                      << "S1"
                                      << "p0 1";
        QTest::newRow("second of two") << "SS-" << 1 << 2 << "S2"
                                       << "S2"
                                       << "p1 2";
        QTest::newRow("after two") << "SS-" << 2 << 1 << "1"
                                   << "1"
                                   << "1. p2";
        QTest::newRow("significators alone") << "SS" << 1 << 2 << "S2"
                                             << "S2"
                                             << "p1 2";
    }
    void positionNames() {
        QFETCH(QString, kinds);
        QFETCH(int, i);
        QFETCH(int, number);
        QFETCH(QString, label);
        QFETCH(QString, numbered);
        QFETCH(QString, title);
        Spread p;
        // Position k gets x = 10k, y = 0 and the name pk, and it is a significator where kinds
        // holds S.
        for (int k = 0; k < kinds.size(); ++k)
            p.append({10 * k, 0, QStringLiteral("p%1").arg(k), kinds[k] == u'S'});
        QCOMPARE(p.positionNumber(i), number);
        QCOMPARE(p.positionLabel(i), label);
        QCOMPARE(p.positionLabel(i, true), numbered);
        QCOMPARE(p.emptyPositionLabel(i), label + ". ");
        QCOMPARE(p.positionTitle(i), title);
        // The significator count is checked against the number of S in kinds.
        QCOMPARE(p.significators(), int(kinds.count(u'S')));
    }

    // File lines, whether they read, and what the positions hold in file coordinates.
    void reading_data() {
        // The rows show that the count must be a number from 0 to 79 and that lines past it are
        // ignored. Commas stay in the explanation, and blanks at the line's ends are dropped while
        // those inside stay. A blank inside a number field refuses the line. A refused line leaves
        // x at -200, while earlier positions stay read.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("signs");
        QTest::addColumn<QStringList>("explains");
        QTest::addColumn<QList<int>>("xs");
        QTest::newRow("no positions") << "0\n" << true << 0 << 0 << QStringList{} << QList<int>{};
        QTest::newRow("lines after the last ignored")
            << "1\n5,6,one\ngarbage here\n"
            << true << 1 << 0 << QStringList{"one"} << QList<int>{5};
        QTest::newRow("significator first")
            << "2\r\nS,310,40,Querent\r\n120,260,First part, second part\r\n"
            << true << 2 << 1 << QStringList{"Querent", "First part, second part"}
            << QList<int>{310, 120};
        QTest::newRow("lower-case s is no mark")
            << "1\ns,1,2,x\n"
            << false << 1 << 0 << QStringList{} << QList<int>{-200};
        QTest::newRow("explanation missing")
            << "1\n120,260\n"
            << false << 1 << 0 << QStringList{} << QList<int>{-200};
        QTest::newRow("empty explanation") << "1\n120,260,\n"
                                           << true << 1 << 0 << QStringList{""} << QList<int>{120};
        QTest::newRow("commas in explanation")
            << "1\n10,20,a,b,c\n"
            << true << 1 << 0 << QStringList{"a,b,c"} << QList<int>{10};
        QTest::newRow("blanks around")
            << "1\n   10,-20,  two blanks kept   \t\n"
            << true << 1 << 0 << QStringList{"  two blanks kept"} << QList<int>{10};
        QTest::newRow("byte order mark and CR")
            << "\xEF\xBB\xBF"
               "1\r7,8,x\r"
            << true << 1 << 0 << QStringList{"x"} << QList<int>{7};
        // The count of 3 sets three positions. Two are read, the third keeps x at -200, and the
        // result is a failure.
        QTest::newRow("fewer lines than announced: earlier lines stay")
            << "3\n1,2,a\nS,3,4,b\n"
            << false << 3 << 1 << QStringList{"a", "b"} << QList<int>{1, 3, -200};
        QTest::newRow("non-number coordinate")
            << "2\n1,2,a\n1x,2,b\n"
            << false << 2 << 0 << QStringList{"a"} << QList<int>{1, -200};
        QTest::newRow("blank after a number")
            << "1\n1 ,2,a\n"
            << false << 1 << 0 << QStringList{} << QList<int>{-200};
        QTest::newRow("huge coordinate") << "1\n99999999999,2,a\n"
                                         << false << 1 << 0 << QStringList{} << QList<int>{-200};
        QTest::newRow("count above 79 refused") << "80\n"
                                                << false << 0 << 0 << QStringList{} << QList<int>{};
        QTest::newRow("negative count refused") << "-1\n"
                                                << false << 0 << 0 << QStringList{} << QList<int>{};
        QTest::newRow("count not a number") << "two\n"
                                            << false << 0 << 0 << QStringList{} << QList<int>{};
        QTest::newRow("empty file") << "" << false << 0 << 0 << QStringList{} << QList<int>{};
    }
    void reading() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, count);
        QFETCH(int, signs);
        QFETCH(QStringList, explains);
        QFETCH(QList<int>, xs);
        Spread p = fresh();
        // Splits on CR LF, a lone CR or LF, so the CR-only row reads like the others.
        QStringList lines = text.split(QRegularExpression("\r\n|\r|\n"));
        // The empty piece after a final line break is dropped, so it is not taken for a position
        // line.
        if (!text.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        // Splitting an empty text yields one empty string, but readLines must see no lines at all.
        if (text.isEmpty()) lines.clear();
        // The byte order mark U+FEFF is removed from the first line here, before readLines sees
        // it.
        if (!lines.isEmpty() && lines[0].startsWith(QChar(0xFEFF))) lines[0].remove(0, 1);
        QCOMPARE(bool(p.readLines(lines)), ok);
        QCOMPARE(p.count(), count);
        QCOMPARE(p.significators(), signs);
        for (int i = 0; i < explains.size(); ++i)
            QCOMPARE(p.positions[i].explanation, explains[i]);
        for (int i = 0; i < xs.size(); ++i)
            QCOMPARE(p.positions[i].x, xs[i]);
    }

    // Layout: scale, fit and shift, with halves to the even neighbour.
    void layout_data() {
        // In windows wider than 1200, file coordinates grow by half: 400 apart become 600 apart,
        // and y 10 becomes 15. Halves round to the even neighbour, so 4.5 becomes 4 and 7.5
        // becomes 8. Each x also gets one shift chosen from the width.
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("fileX");
        QTest::addColumn<QList<int>>("fileY");
        QTest::addColumn<QList<int>>("x");
        QTest::addColumn<QList<int>>("y");
        QTest::newRow("1200 wide") << 1200 << QList<int>{0, 400} << QList<int>{10, 30}
                                   << QList<int>{272, 672} << QList<int>{10, 30};
        QTest::newRow("1201 wide") << 1201 << QList<int>{0, 400} << QList<int>{10, 30}
                                   << QList<int>{76, 676} << QList<int>{15, 45};
        QTest::newRow("halves to even") << 1280 << QList<int>{3, 5} << QList<int>{3, 5}
                                        << QList<int>{413, 417} << QList<int>{4, 8};
        // Extent 1000 in a room of 767: everything shrinks by 0.767, Y and the card width too.
        QTest::newRow("too wide is fitted") << 1024 << QList<int>{0, 1000} << QList<int>{0, 200}
                                            << QList<int>{10, 777} << QList<int>{0, 153};
        // No room at all: the spread keeps its size and starts at the left.
        QTest::newRow("window without room") << 200 << QList<int>{50, 150} << QList<int>{0, 0}
                                             << QList<int>{0, 100} << QList<int>{0, 0};
        // Both positions at x 50 are moved to 0, and their y values are kept.
        QTest::newRow("one column without room") << 100 << QList<int>{50, 50} << QList<int>{0, 200}
                                                 << QList<int>{0, 0} << QList<int>{0, 200};
    }
    void layout() {
        QFETCH(int, width);
        QFETCH(QList<int>, fileX);
        QFETCH(QList<int>, fileY);
        QFETCH(QList<int>, x);
        QFETCH(QList<int>, y);
        Spread p = fresh();
        p.resize(int(fileX.size()));
        for (int i = 0; i < p.count(); ++i) {
            p.positions[i].x = fileX[i];
            p.positions[i].y = fileY[i];
        }
        // The value 87 is the same one the ParseSpread calls below pass.
        p.layOut(width, 87);
        for (int i = 0; i < p.count(); ++i) {
            QCOMPARE(p.positions[i].x, x[i]);
            QCOMPARE(p.positions[i].y, y[i]);
        }
    }

    // At width 1200 the coordinates are written as they are. Above it they are divided by 1.3 and
    // rounded: 100 becomes 77, 20 becomes 15, -7 becomes -5 and 13 becomes 10. The S prefix marks
    // the significator, and the comma in the explanation is written as it is.
    void writerDividesWideWindowsBy13() {
        Spread p = fresh();
        p.resize(2);
        p.positions[0].significator = true;
        p.positions[0].x = 100;
        p.positions[0].y = 20;
        p.positions[1].x = -7;
        p.positions[1].y = 13;
        p.positions[0].explanation = "You";
        p.positions[1].explanation = "a, b";
        QCOMPARE(p.fileLines(1200), (QStringList{"2", "S,100,20,You", "-7,13,a, b"}));
        QCOMPARE(p.fileLines(1201), (QStringList{"2", "S,77,15,You", "-5,10,a, b"}));

        QTemporaryDir dir;
        // SaveLayout writes into Spreads, so the folder is made first.
        QDir().mkpath(dir.filePath("Spreads"));
        const ProgramFolders folders(dir.path());
        QVERIFY(SaveLayout(folders, p, "Mine", 1200));
        QFile f(dir.filePath("Spreads/Mine.spread"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The saved file starts with a UTF-8 byte order mark and ends each line with CR LF.
        QCOMPARE(f.readAll(), QByteArray("\xEF\xBB\xBF"
                                         "2\r\nS,100,20,You\r\n-7,13,a, b\r\n"));
        // Reading it back in a 1200 window gives the same explanations and relative places.
        Spread read;
        read.clear();
        // With language English, the name Mine finds Spreads/Mine.spread directly in Spreads.
        QVERIFY(ParseSpread(read, folders, "English", "Mine", 1200, 87));
        QCOMPARE(read.significators(), 1);
        QCOMPARE(read.positions[1].explanation, QStringLiteral("a, b"));
        // Layout moves both positions by the same shift, so only their distance is compared: 100 -
        // (-7) = 107.
        QCOMPARE(read.positions[0].x - read.positions[1].x, 107);
        // A name reaching outside Spreads is refused.
        QVERIFY(!SaveLayout(folders, p, "../Escape", 1200));
    }

    void filesAndNames() {
        QTemporaryDir dir;
        // The same name exists both directly in Spreads and in its English folder.
        testsupport::writeFile(dir.filePath("Spreads/Question.spread"), "1\n0,0,common\n");
        testsupport::writeFile(dir.filePath("Spreads/English/Question.spread"),
                               "1\n0,0,language\n");
        testsupport::writeFile(dir.filePath("Spreads/English/Bad.spread"),
                               "1\n0,0,\xC3\x28 broken\n");
        const ProgramFolders folders(dir.path());
        Spread spp;
        spp.clear();
        QVERIFY(ParseSpread(spp, folders, "English", "Question", 1024, 87));
        // The file directly in Spreads is the one read, not the English one.
        QCOMPARE(spp.positions[0].explanation, QStringLiteral("common"));
        spp.clear();
        // A file that cannot be read says why, and where the damage is.
        const auto failureOf = [&](const QString& name) {
            spp.clear();
            const Outcome read = ParseSpread(spp, folders, "English", name, 1024, 87);
            // The outcome becomes a string of failure kind and line, so one compare checks both.
            return read ? QString("read")
                        : QString("%1 line %2")
                              .arg(int(read.failure().kind))
                              .arg(read.failure().line);
        };
        const auto kind = [](Failure::Kind k, int line) {
            return QString("%1 line %2").arg(int(k)).arg(line);
        };
        QCOMPARE(failureOf("Bad"), kind(Failure::Kind::Damaged, 2)); // invalid UTF-8
        testsupport::writeFile(dir.filePath("Spreads/English/NoY.spread"), "2\n0,0,a\n0,b\n");
        // The third line, 0,b, has no number as y.
        QCOMPARE(failureOf("NoY"), kind(Failure::Kind::Damaged, 3));
        testsupport::writeFile(dir.filePath("Spreads/English/Short.spread"), "3\n0,0,a\n");
        QCOMPARE(failureOf("Short"), kind(Failure::Kind::EndsEarly, 0));
        // Hundreds of megabytes are damage, refused before they are read.
        QVERIFY(testsupport::writeSparseFile(dir.filePath("Spreads/Huge.spread"), 200'000'000,
                                             "1\n0,0,huge\n"));
        // The sparse file is 200,000,000 bytes long and is refused as TooLarge.
        QCOMPARE(failureOf("Huge"), kind(Failure::Kind::TooLarge, 0));
        QCOMPARE(failureOf("Missing"), kind(Failure::Kind::Missing, 0));
        // Names with a folder part, or .., are refused as well.
        QVERIFY(!ParseSpread(spp, folders, "English", "English/Question", 1024, 87));
        QVERIFY(!ParseSpread(spp, folders, "English", "..", 1024, 87));
    }
};

QTEST_GUILESS_MAIN(TestSpreadParser)
#include "tst_spread.moc"
