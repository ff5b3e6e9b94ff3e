/*
 * Checks the table's layout and colour helpers without showing a window: the enlarged default
 * sizes by screen width, the table's region and button rectangles, the pile's card places, the
 * rule that picks the indicator colour, text contrast on table colours, colour packing, the work
 * folders and the spread area's extent. Each slot calls one free function and compares its result
 * with fixed numbers; the folder slots each work in a temporary directory of their own.
 */
#include "TestSupport.h"
#include "core/app/Folders.h"
#include "core/app/ProgramState.h"
#include "core/app/Table.h"
#include "core/spreads/SpreadArea.h"
#include "core/util/Contrast.h"

#include <QColorDialog>

#include <QTemporaryDir>
#include <QtTest>

using namespace core;

class TestTable : public QObject {
    Q_OBJECT

private slots:
    // The break lies between 1023 and 1024: a screen narrower than 1024 gets the smaller enlarged
    // window and card.
    void enlargedDefaultsByScreenWidth() {
        const auto narrow = defaults::enlargedSizes(1023);
        QCOMPARE(narrow.bigformwidth, 640);
        QCOMPARE(narrow.bigformheight, 540);
        QCOMPARE(narrow.bigcardwidth, 270);
        QCOMPARE(narrow.bigcardheight, 400);
        const auto wide = defaults::enlargedSizes(1024);
        QCOMPARE(wide.bigformwidth, 740);
        QCOMPARE(wide.bigcardheight, 600);
    }

    void additionalCardByWindowWidth() {
        // Width 1200 still gives the standard 87x148 card at X 30, while one pixel more gives
        // 113x192 at X 17; in both the card's bottom sits 20 pixels above the client height of
        // 880.
        QCOMPARE(tableGeometry(1200, 900, 1200, 880).additImg, QRect(30, 880 - 148 - 20, 87, 148));
        QCOMPARE(tableGeometry(1201, 900, 1201, 880).additImg, QRect(17, 880 - 192 - 20, 113, 192));
    }

    void regionsAndButtons() {
        const auto g = tableGeometry(1024, 768, 1024, 745);
        // On a 1024x745 client area the scroll box starts at (150, 200) and fills the rest: 1024 -
        // 150 = 874 wide and 745 - 200 = 545 high, with the two 2-pixel panels just above it and
        // just left of it.
        QCOMPARE(g.scrollBox, QRect(150, 200, 874, 545));
        QCOMPARE(g.panel1, QRect(0, 198, 1024, 2));
        QCOMPARE(g.panel2, QRect(148, 200, 2, 545));
        QCOMPARE(g.label2, QRect(8, 270, 132, 475));
        QCOMPARE(g.label4, QRect(784, 10, 220, 24));
        QCOMPARE(g.speedButton1, QPoint(421, 648));
        QCOMPARE(g.speedButton2, QPoint(522, 648));
        QCOMPARE(g.speedButton3, QPoint(471, 648));
    }

    void pileOnA1024Window() {
        // The last card of the pile lies 68 pixels right of and below the first.
        QCOMPARE(pileCardPos(1024, 768, 0), QPoint(435, 220));
        QCOMPARE(pileCardPos(1024, 768, PileCount - 1), QPoint(503, 288));
    }

    void contrastRule_data() {
        QTest::addColumn<int>("blue");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("red");
        QTest::addColumn<bool>("bluish");
        // The rows pin down the edges: blue equal to green or to red is not bluish, while blue 1
        // over zero green and red already is.
        QTest::newRow("blue equals green") << 200 << 200 << 0 << false;
        QTest::newRow("faint blue") << 1 << 0 << 0 << true;
        QTest::newRow("default green") << 17 << 85 << 17 << false;
        QTest::newRow("blue equals red") << 90 << 10 << 90 << false;
    }
    void contrastRule() {
        QFETCH(int, blue);
        QFETCH(int, green);
        QFETCH(int, red);
        QFETCH(bool, bluish);
        // Red takes the low byte and blue the third, so the default green (17, 85, 17) packs to 17
        // + 85 * 256 + 17 * 65536.
        const qint32 color = red + green * 256 + blue * 65536;
        QCOMPARE(isBluish(color), bluish);
        // A bluish table gets the grey indicator, and any other table keeps the navy that is
        // passed in.
        QCOMPARE(indicatorColor(color, defaults::IndicatorNavy),
                 bluish ? defaults::IndicatorGrey : defaults::IndicatorNavy);
    }

    // The table's texts read on the default table and on every colour the colour dialog offers:
    // the name, the prompt and the buttons at 4.5:1 at least, a greyed-out button at 3:1 and
    // dimmer than an enabled one.
    void tableTextsReadOnEveryOfferedColour() {
        // The default colour is unpacked first, then the 48 standard colours of the colour dialog
        // follow; each check reports the failing colour's name.
        QList<QColor> tables{QColor::fromRgb(rgbFromColorRef(defaults::TableColor))};
        for (int i = 0; i < 48; ++i)
            tables << QColorDialog::standardColor(i);
        for (const QColor& table : tables) {
            const TableTextColours c = tableTextColours(table);
            const QByteArray where = table.name().toLatin1();
            QVERIFY2(contrastRatio(c.name, table) >= ReadableContrast, where);
            QVERIFY2(contrastRatio(c.prompt, table) >= ReadableContrast, where);
            QVERIFY2(contrastRatio(c.button, table) >= ReadableContrast, where);
            QVERIFY2(contrastRatio(c.buttonDisabled, table) >= DisabledContrast, where);
            QVERIFY2(contrastRatio(c.buttonDisabled, table) < contrastRatio(c.button, table),
                     where);
        }
        // The dark green table keeps its aqua name.
        QCOMPARE(tableTextColours(tables.first()).name, QColor(0, 255, 255));
    }

    void colourConversionRoundTrip() {
        QCOMPARE(rgbFromColorRef(defaults::TableColor), qRgb(17, 85, 17));
        // Packing (1, 2, 3) gives 0x030201: red in the low byte, blue in the third.
        QCOMPARE(colorRefFromRgb(qRgb(1, 2, 3)), 0x030201);
    }

    void tempIsEmptiedButSubfoldersStay() {
        QTemporaryDir dir;
        const ProgramFolders folders(dir.path());
        // The folders must be made first, since the dialog starts in Saved, given with a trailing
        // slash.
        createWorkFolders(folders);
        QVERIFY(QFileInfo(dir.filePath("Saved")).isDir());
        QCOMPARE(dialogStartFolder(folders), dir.path() + "/Saved/");
        testsupport::writeFile(dir.filePath("Temp/report1.html"), "x");
        testsupport::writeFile(dir.filePath("Temp/.hidden"), "x");
        testsupport::writeFile(dir.filePath("Temp/sub/keep.bmp"), "x");
        // Every file directly in Temp goes, hidden ones too, but a subfolder and its contents
        // stay.
        emptyTempFolder(folders);
        QVERIFY(!QFile::exists(dir.filePath("Temp/report1.html")));
        QVERIFY(!QFile::exists(dir.filePath("Temp/.hidden")));
        QVERIFY(QFile::exists(dir.filePath("Temp/sub/keep.bmp")));
    }

    void dialogFolderWithoutSaved() {
        QTemporaryDir dir;
        // Without a Saved folder the dialog starts in the program folder itself, with no trailing
        // slash.
        QCOMPARE(dialogStartFolder(ProgramFolders(dir.path())), dir.path());
    }

    // Under a window manager the frame comes on top of the client area; the whole window must
    // fit the screen's available area.
    void clientAreaLeavesRoomForTheFrame() {
        const QRect available(0, 0, 1280, 994);
        QCOMPARE(clientAreaWithin(available, QMargins()), available);
        // The frame's margins come off each side: 1280 - 4 - 4 = 1272 wide and 994 - 28 - 4 = 962
        // high, from (4, 28).
        QCOMPARE(clientAreaWithin(available, QMargins(4, 28, 4, 4)), QRect(4, 28, 1272, 962));
    }

    // The spread area covers every position and the marker beyond the farthest one.
    void spreadAreaExtent_data() {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<QSize>("position");
        QTest::addColumn<QRect>("marker");
        QTest::addColumn<QSize>("extent");
        QTest::newRow("1024") << 1024 << QSize(87, 148) << QRect(387, 248, 10, 10)
                              << QSize(397, 258);
        QTest::newRow("1280") << 1280 << QSize(113, 192) << QRect(387, 248, 10, 10)
                              << QSize(413, 292);
    }
    void spreadAreaExtent() {
        QFETCH(int, windowWidth);
        QFETCH(QSize, position);
        QFETCH(QRect, marker);
        QFETCH(QSize, extent);
        Spread spp;
        spp.resize(2);
        spp.positions[0] = {10, 100, {}, false};
        spp.positions[1] = {300, 0, {}, false};
        // The marker lies at (300 + 87, 100 + 148) = (387, 248) in both rows. The extent reaches
        // the farther of the marker's far corner and the positions' far edges: 397x258 at 1024,
        // and at 1280 the enlarged positions' 300 + 113 = 413 and 100 + 192 = 292.
        const auto layout = spreadAreaLayout(spp, windowWidth, 87, 148);
        QCOMPARE(layout.position, position);
        QCOMPARE(layout.positions.size(), 2);
        QCOMPARE(layout.positions[1], QRect(QPoint(300, 0), position));
        QCOMPARE(layout.marker, marker);
        QCOMPARE(layout.extent, extent);
    }
};

QTEST_GUILESS_MAIN(TestTable)
#include "tst_table.moc"
