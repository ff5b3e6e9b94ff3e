/*
 * Tests reading and writing program settings through platform::SettingsStore, backed by one
 * registry-style text file in a temporary directory. Key lines are written as "key"="text" or
 * "key"=dword:hex. Each test writes such text, or a state through writeSettings, and then reads it
 * onto a ProgramState preset with start-up defaults. It compares the fields that readSettings
 * leaves. readOn also sets a screen size before reading and passes the English locale; readFrom
 * passes the German one and leaves the window size as ProgramState has it.
 */
#include "TestSupport.h"
#include "core/app/ProgramState.h"
#include "core/app/Settings.h"
#include "platform/SettingsStore.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace core;

// All slots share one temporary directory and one file path, and the helpers replace the file
// before each read. The exception is readOn with empty content, which is used only to read back
// what the same slot has just written.
class TestSettings : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Every call gives the same path, so a store opened after writeSettings reads exactly what it
    // wrote.
    QString file() const { return dir.filePath(QStringLiteral("Tarot.reg")); }

    // Start-up defaults for a 1280-wide screen, as the table window sets them before reading.
    static ProgramState defaults() {
        ProgramState s;
        // These presets are what a missing or damaged size falls back to in the tests below: form
        // 740 × 740, card 400 × 600, memo 229 × 248.
        s.bigformwidth = s.bigformheight = 740;
        s.bigcardwidth = 400;
        s.bigcardheight = 600;
        s.memowidth = 229;
        s.memoheight = 248;
        return s;
    }

    // Reads the file on a screen of `screen`; an empty `content` reads the file as it is.
    ProgramState readOn(QSize screen, const QByteArray& content) {
        // The old file is removed before the new content is written; with empty content nothing is
        // touched, so a test can read back what writeSettings just stored.
        if (!content.isEmpty()) {
            QFile::remove(file());
            testsupport::writeFile(file(), content);
        }
        platform::SettingsStore store(file());
        ProgramState s = defaults();
        // readSettings fits the stored sizes to this screen, as sizesAreFittedToTheScreen shows.
        s.windowSize = screen;
        readSettings(s, store, QLocale::English);
        return s;
    }

    // The file is always replaced, so empty content means an empty file, as on a first start. The
    // German locale passed here is what firstStartDefaults finds as the language.
    ProgramState readFrom(const QByteArray& content) {
        QFile::remove(file());
        testsupport::writeFile(file(), content);
        platform::SettingsStore store(file());
        ProgramState s = defaults();
        readSettings(s, store, QLocale::German);
        return s;
    }

private slots:
    // An empty file leaves every option at its start-up value: the deck name, the language from
    // the locale, the flags listed, the table colour and CurQuer -1. The preset card width of 400
    // is kept.
    void firstStartDefaults() {
        const ProgramState s = readFrom(QByteArray());
        QCOMPARE(s.DeskName, QStringLiteral("Velloran"));
        QCOMPARE(s.langu, QStringLiteral("German"));
        QVERIFY(!s.ThalmerStyle && !s.keepactual && !s.deck3piles && !s.keepstraight);
        QVERIFY(!s.MajorOnly && !s.Strength11 && !s.drawauto && !s.print.printschema);
        QVERIFY(!s.print.printbigcards && !s.UseReversed);
        QVERIFY(s.cuttingdeck && s.usetips && s.print.printview && s.print.printexpl);
        QCOMPARE(s.print.printtype, 0);
        QCOMPARE(s.backcolor, defaults::TableColor);
        QCOMPARE(s.bigcardwidth, 400);
        QCOMPARE(s.CurQuer, -1);
    }

    // One text value per row. MajorOnly matches yes in any case, but not with a leading blank.
    // Strength11 is true only for exactly 11, and cutdeck is true for anything but no. UseTips is
    // false for NO. printtype oo gives kind 1, while HTML or an empty value does not.
    void textRules_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("expected");
        QTest::newRow("MajorOnly mixed case") << "MajorOnly"
                                              << "yEs" << true;
        QTest::newRow("MajorOnly with blank") << "MajorOnly"
                                              << " YES" << false;
        QTest::newRow("Strength11 exact") << "Strength11"
                                          << "11" << true;
        QTest::newRow("Strength11 eight") << "Strength11"
                                          << "8" << false;
        QTest::newRow("Strength11 roman") << "Strength11"
                                          << "XI" << false;
        QTest::newRow("Strength11 blank") << "Strength11"
                                          << " 11" << false;
        QTest::newRow("cutdeck no") << "cutdeck"
                                    << "no" << false;
        QTest::newRow("cutdeck other") << "cutdeck"
                                       << "maybe" << true;
        QTest::newRow("UseTips NO") << "UseTips"
                                    << "NO" << false;
        QTest::newRow("printtype oo") << "printtype"
                                      << "oo" << true;
        QTest::newRow("printtype HTML") << "printtype"
                                        << "HTML" << false;
        QTest::newRow("printtype empty") << "printtype"
                                         << "" << false;
    }
    void textRules() {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        QFETCH(bool, expected);
        // The whole file is one line, such as "MajorOnly"="yEs".
        const ProgramState s =
            readFrom(QStringLiteral("\"%1\"=\"%2\"\n").arg(name, stored).toUtf8());
        // Maps the key to its field: cutdeck is held in cuttingdeck, UseTips in usetips, and
        // printtype counts as true only when it reads as kind 1.
        bool actual = false;
        if (name == QLatin1String("MajorOnly")) actual = s.MajorOnly;
        if (name == QLatin1String("Strength11")) actual = s.Strength11;
        if (name == QLatin1String("cutdeck")) actual = s.cuttingdeck;
        if (name == QLatin1String("UseTips")) actual = s.usetips;
        if (name == QLatin1String("printtype")) actual = s.print.printtype == 1;
        QCOMPARE(actual, expected);
    }

    // Kind 2 is written as the text PDF, and the lower-case pdf still reads back as 2.
    void pdfReportKindSurvivesARestart() {
        QFile::remove(file());
        ProgramState s = defaults();
        s.print.printtype = 2;
        {
            // The store lives only inside the braces, so it is gone before the file is opened
            // below.
            platform::SettingsStore store(file());
            QVERIFY(writeSettings(s, store));
        }
        QFile f(file());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("\"printtype\"=\"PDF\""));
        QCOMPARE(readFrom("\"printtype\"=\"pdf\"\n").print.printtype, 2);
    }

    // DeskName is used when it is the only name; when DeckName is also present, DeckName wins even
    // though it comes first.
    void deckNameFallsBackToOldName() {
        QCOMPARE(readFrom("\"DeskName\"=\"Old\"\n").DeskName, QStringLiteral("Old"));
        QCOMPARE(readFrom("\"DeckName\"=\"New\"\n\"DeskName\"=\"Old\"\n").DeskName,
                 QStringLiteral("New"));
    }

    // A missing, textual or oversized number ends its group; the other groups still read.
    void integerGroups() {
        // Trace: cdwidth 0x123 = 291 is read, but the missing cdheight ends its group. So the card
        // height stays 600, and the form width stays 740 although fmwidth is stored. The memo
        // width stored as text "250" ends the memo group, so the valid memoheight 0x100 = 256 is
        // not used either. The backcolor has ten hex digits, more than 32 bits hold, and falls
        // back to the table colour.
        const ProgramState s = readFrom("\"cdwidth\"=dword:00000123\n"
                                        "\"fmwidth\"=dword:00000300\n"
                                        "\"fmheight\"=dword:00000300\n"
                                        "\"memowidth\"=\"250\"\n"
                                        "\"memoheight\"=dword:00000100\n"
                                        "\"backcolor\"=dword:1234567890\n"
                                        "\"curquer\"=dword:ffffffff\n");
        QCOMPARE(s.bigcardwidth, 0x123);
        QCOMPARE(s.bigcardheight, 600); // missing: the group stops here
        QCOMPARE(s.bigformwidth, 740);
        QCOMPARE(s.memowidth, 229); // stored as text: not a number
        QCOMPARE(s.memoheight, 248);
        QCOMPARE(s.backcolor, defaults::TableColor); // too many digits for 32 bits
        QCOMPARE(s.CurQuer, -1);
    }

    // Sizes larger than this screen are cut to it for use; a side below 16 pixels is damage and
    // its pair reads as the defaults. Each pair on its own.
    void sizesAreFittedToTheScreen() {
        // Screen 1024 × 768. The card is stored as 0x186a0 = 100000 by 0x258 = 600: its width is
        // cut to 1024 and its height already fits. The form, 768 × 512, fits as stored. The memo
        // width 0x0f = 15 is below 16, so both memo sides take the defaults, although the height
        // of 256 is valid.
        const ProgramState s =
            readOn(QSize(1024, 768), "\"cdwidth\"=dword:000186a0\n\"cdheight\"=dword:00000258\n"
                                     "\"fmwidth\"=dword:00000300\n\"fmheight\"=dword:00000200\n"
                                     "\"memowidth\"=dword:0000000f\n"
                                     "\"memoheight\"=dword:00000100\n");
        QCOMPARE(QSize(s.bigcardwidth, s.bigcardheight), QSize(1024, 600)); // 100000 wide
        QCOMPARE(QSize(s.bigformwidth, s.bigformheight), QSize(768, 512));
        QCOMPARE(QSize(s.memowidth, s.memoheight), QSize(229, 248)); // 15 wide
    }

    // One start on a smaller screen keeps the sizes chosen for a larger one: a size the user
    // leaves alone is stored again as it was read, a changed one as it is now.
    void sizesAreStoredAgainUnlessChanged() {
        // Stored: card 800 × 1200, form 1536 × 1280, memo 400 × 400; the card and form are too
        // large for the 1024 × 768 screen used next.
        const QByteArray big = "\"cdwidth\"=dword:00000320\n\"cdheight\"=dword:000004b0\n"
                               "\"fmwidth\"=dword:00000600\n\"fmheight\"=dword:00000500\n"
                               "\"memowidth\"=dword:00000190\n\"memoheight\"=dword:00000190\n";
        // Reading cuts each side to the screen: the form to 1024 × 768, and only the card height,
        // 1200 to 768.
        ProgramState s = readOn(QSize(1024, 768), big);
        QCOMPARE(QSize(s.bigformwidth, s.bigformheight), QSize(1024, 768)); // 1536 × 1280 stored
        QCOMPARE(QSize(s.bigcardwidth, s.bigcardheight), QSize(800, 768));  // 800 × 1200 stored
        s.memowidth = 300;                                                  // the user's one change
        {
            // writeSettings gets the same state that readSettings filled, so it can tell a fitted
            // size left alone from one the user changed.
            platform::SettingsStore store(file());
            QVERIFY(writeSettings(s, store));
        }
        // On the larger screen nothing is cut. The form and card come back as first stored, the
        // memo width as changed to 300, and the memo height as read, 400.
        const ProgramState back = readOn(QSize(2560, 1440), QByteArray());
        QCOMPARE(QSize(back.bigformwidth, back.bigformheight), QSize(1536, 1280));
        QCOMPARE(QSize(back.bigcardwidth, back.bigcardheight), QSize(800, 1200));
        QCOMPARE(QSize(back.memowidth, back.memoheight), QSize(300, 400));
    }

    // A line with NUL and 0xff bytes, a dword holding zz and an unbalanced key line do not stop
    // the reading: the language is still read, and the card width keeps 400.
    void garbageFileKeepsGoodValues() {
        const ProgramState s =
            readFrom(QByteArrayLiteral("\x00\xff garbage\n\"language\"=\"Spanish\"\n"
                                       "\"cdwidth\"=dword:zz\n\"broken=\"x\n"));
        QCOMPARE(s.langu, QStringLiteral("Spanish"));
        QCOMPARE(s.bigcardwidth, 400);
    }

    // Every saved option, as the settings hold it.
    static QStringList savedOptions(const ProgramState& s) {
        // Flags become 0 or 1, so the whole state compares as one string list and a failure shows
        // the differing entry.
        const auto yes = [](bool v) { return QString::number(v); };
        // There are 25 entries, matching the 25 key lines counted in everyOptionRoundTrip and
        // writeAndReadBack.
        return {s.DeskName,
                s.langu,
                QString::number(s.backcolor),
                QString::number(s.bigcardwidth),
                QString::number(s.bigcardheight),
                QString::number(s.bigformwidth),
                QString::number(s.bigformheight),
                QString::number(s.memowidth),
                QString::number(s.memoheight),
                QString::number(s.CurQuer),
                yes(s.Strength11),
                yes(s.ThalmerStyle),
                yes(s.keepactual),
                yes(s.deck3piles),
                yes(s.cuttingdeck),
                yes(s.keepstraight),
                yes(s.usetips),
                yes(s.MajorOnly),
                yes(s.drawauto),
                QString::number(s.print.printtype),
                yes(s.print.printview),
                yes(s.print.printschema),
                yes(s.print.printbigcards),
                yes(s.print.printexpl),
                yes(s.UseReversed)};
    }

    // Every option changed from its default is read back as it was written; every option stored
    // damaged is read as its default.
    void everyOptionRoundTrip() {
        // Starting without a file, so only the keys written now are in it.
        QFile::remove(file());
        ProgramState s = defaults();
        // This screen is larger than every size set below, so none is cut when it is read back.
        s.windowSize = QSize(1280, 1024);
        s.DeskName = QStringLiteral("Quillmere");
        s.langu = QStringLiteral("Spanish");
        s.backcolor = 0x123456;
        s.bigcardwidth = 300;
        s.bigcardheight = 450;
        s.bigformwidth = 700;
        s.bigformheight = 650;
        s.memowidth = 200;
        s.memoheight = 210;
        s.CurQuer = 40;
        // Each flag is inverted, so it differs from its default whatever that default is.
        for (bool* flag :
             {&s.Strength11, &s.ThalmerStyle, &s.keepactual, &s.deck3piles, &s.cuttingdeck,
              &s.keepstraight, &s.usetips, &s.MajorOnly, &s.drawauto, &s.print.printview,
              &s.print.printschema, &s.print.printbigcards, &s.print.printexpl, &s.UseReversed})
            *flag = !*flag;
        s.print.printtype = PrintSettings::Pdf;
        s.sizesInUse = {}; // the sizes are the user's own: stored as they are now
        {
            platform::SettingsStore store(file());
            QVERIFY(writeSettings(s, store));
        }
        // The same keys, each holding what no value is stored as.
        QByteArray damaged;
        QFile f(file());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Keeps each key line up to and including the equals sign and gives it the value
        // hex:00,ff. Lines not starting with a quote hold no key and are skipped.
        for (const QByteArray& line : f.readAll().split('\n')) {
            if (!line.startsWith('"')) continue;
            damaged += line.left(line.indexOf('=') + 1) + "hex:00,ff\n";
        }
        // One damaged line for each of the 25 entries of savedOptions.
        QCOMPARE(damaged.count('\n'), 25);

        // Empty content reads the file that writeSettings just stored.
        const ProgramState back = readOn(QSize(1280, 1024), QByteArray());
        QCOMPARE(savedOptions(back), savedOptions(s));
        // The first-start values: an empty file read in the German locale.
        const QStringList firstStart = savedOptions(readFrom(QByteArray()));
        // Shows that the options really changed; otherwise the damaged-file check below would
        // prove nothing.
        QVERIFY(savedOptions(back) != firstStart);
        // Every damaged value, the language included, falls back to its default, so the damaged
        // file reads the same as an empty one.
        QCOMPARE(savedOptions(readFrom(damaged)), firstStart);
    }

    // Every value is written in its stored form, and reading it back gives the same state.
    void writeAndReadBack() {
        QFile::remove(file());
        ProgramState s = defaults();
        // The embedded quotes must be written escaped with a backslash and read back unchanged.
        s.DeskName = QStringLiteral("Deck \"One\"");
        s.langu = QStringLiteral("Russian");
        s.MajorOnly = s.drawauto = s.Strength11 = s.deck3piles = true;
        s.cuttingdeck = false;
        s.print.printtype = 1;
        s.backcolor = 0x00ff0000;
        s.CurQuer = 12;
        {
            platform::SettingsStore store(file());
            QVERIFY(writeSettings(s, store));
        }
        QFile f(file());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        // Expected stored forms: YES for MajorOnly and drawauto, 11 for Strength11, and lower-case
        // yes or no for cut3piles, cutdeck and UseReverse. Print kind 1 is stored as OO. Numbers
        // are stored as eight-digit dword hex, so 12 becomes 0000000c.
        for (const char* line :
             {"\"MajorOnly\"=\"YES\"", "\"drawauto\"=\"YES\"", "\"Strength11\"=\"11\"",
              "\"cutdeck\"=\"no\"", "\"cut3piles\"=\"yes\"", "\"printtype\"=\"OO\"",
              "\"UseReverse\"=\"no\"", "\"backcolor\"=dword:00ff0000", "\"curquer\"=dword:0000000c",
              "\"DeckName\"=\"Deck \\\"One\\\"\""})
            QVERIFY2(text.contains(QLatin1String(line)), line);
        // One equals sign per key, 25 in all; the escaped deck name adds none.
        QCOMPARE(text.count(QLatin1Char('=')), 25);

        platform::SettingsStore store(file());
        ProgramState back = defaults();
        // Read with the English locale, yet the stored Russian is what ends up in langu.
        readSettings(back, store, QLocale::English);
        QCOMPARE(back.DeskName, s.DeskName);
        QCOMPARE(back.langu, s.langu);
        QVERIFY(back.MajorOnly && back.drawauto && back.Strength11 && back.deck3piles);
        QVERIFY(!back.cuttingdeck);
        QCOMPARE(back.print.printtype, 1);
        QCOMPARE(back.backcolor, 0x00ff0000);
        QCOMPARE(back.CurQuer, 12);
    }
};

// Runs the slots without a GUI application object.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
