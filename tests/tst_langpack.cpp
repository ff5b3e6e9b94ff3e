#include "TestSupport.h"
#include "core/app/ProgramState.h"
#include "core/app/Startup.h"
#include "core/lang/LangPack.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace core;
using testsupport::writeLines;

class TestLangPack : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    ProgramState state(const QString& langu) {
        ProgramState s;
        s.folders = ProgramFolders(dir.path());
        s.langu = langu;
        return s;
    }

private slots:
    void initTestCase() {
        writeLines(dir.filePath("Langs/English/List.lng"), testsupport::numberedTexts("E"));
        writeLines(dir.filePath("Langs/English/Cards.lng"), testsupport::numberedTitles("  E"));
        // German has titles but no interface texts; French has interface texts with a byte
        // order mark and CR LF, and only a few lines.
        writeLines(dir.filePath("Langs/German/Cards.lng"), testsupport::numberedTitles("G"));
        writeLines(dir.filePath("Langs/French/List.lng"), {"F0", "F1", "F2"}, "\r\n", true);
    }

    void firstLanguageFromLocale_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ru") << int(QLocale::Russian) << "Russian";
        QTest::newRow("fr") << int(QLocale::French) << "French";
        QTest::newRow("de") << int(QLocale::German) << "German";
        QTest::newRow("es") << int(QLocale::Spanish) << "Spanish";
        QTest::newRow("it") << int(QLocale::Italian) << "English";
    }
    void firstLanguageFromLocale() {
        QFETCH(int, language);
        QFETCH(QString, expected);
        QCOMPARE(firstLanguage(QLocale::Language(language)), expected);
    }

    void interfaceTextsFallBackToEnglish() {
        ProgramState s = state("German");
        LoadLangu(s);
        QCOMPARE(s.text(Text::MenuSaveRestore), QStringLiteral("E148"));
        QCOMPARE(s.langu, QStringLiteral("German"));
        SetTitles(s);
        QCOMPARE(s.CdTitle[0], QStringLiteral("G0")); // German titles still apply
    }

    // A line the pack lacks comes from the English pack, and where that lacks it too, from the
    // English texts built into the program.
    void byteOrderMarkAndMissingLines() {
        ProgramState s = state("French");
        LoadLangu(s);
        QCOMPARE(s.text(Text::Ok), QStringLiteral("F0"));
        QCOMPARE(s.text(Text::MenuReadings), QStringLiteral("F2"));
        QCOMPARE(s.text(Text::MenuStart), QStringLiteral("E3"));
        QVERIFY(!s.texts.damaged());
        QCOMPARE(s.text(Text(500)), QString());
        QCOMPARE(s.text(Text(-1)), QString());
        const InterfaceTexts shortOnly({"S0"}, {"E0", "E1"});
        QCOMPARE(shortOnly.text(Text::Cancel), QStringLiteral("E1"));
        QCOMPARE(shortOnly.text(Text::MenuReadings), QStringLiteral("Readings"));
        QVERIFY(shortOnly.damaged());
    }

    // A pack file of hundreds of megabytes counts as missing: English takes its place.
    void oversizedPackFilesCountAsMissing() {
        QTemporaryDir big;
        writeLines(big.filePath("Langs/English/List.lng"), testsupport::numberedTexts("E"));
        writeLines(big.filePath("Langs/English/Cards.lng"), testsupport::numberedTitles("E"));
        for (const char* file : {"List.lng", "Cards.lng"})
            QVERIFY(testsupport::writeSparseFile(big.filePath("Langs/Russian/") + file, 200'000'000,
                                                 "R0\nR1\n"));
        ProgramState s;
        s.folders = ProgramFolders(big.path());
        s.langu = QStringLiteral("Russian");
        LoadLangu(s);
        QCOMPARE(s.text(Text::Cancel), QStringLiteral("E1"));
        QCOMPARE(s.CdTitle[1], QStringLiteral("E1"));
    }

    void noPackKeepsTexts() {
        QTemporaryDir empty;
        ProgramState s;
        s.folders = ProgramFolders(empty.path());
        s.langu = QStringLiteral("English");
        s.texts = InterfaceTexts({"kept"});
        LoadLangu(s);
        QCOMPARE(s.texts.langlist(), QStringList{"kept"});
        QCOMPARE(s.text(Text::Shuffle), QStringLiteral("Shuffle")); // built into the program
        QVERIFY(s.texts.damaged());
        QCOMPARE(s.CdTitle[77], QString());
    }

    // Which Cards.lng line each title comes from under the two naming options.
    void titleMapping_data() {
        QTest::addColumn<bool>("strength11");
        QTest::addColumn<bool>("thalmer");
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<QList<int>>("lines");
        const QList<int> cards{0, 7, 8, 9, 10, 11, 12, 31, 32, 35, 36, 46, 49, 60, 64, 74, 77};
        QTest::newRow("traditional VIII")
            << false << false << cards
            << QList<int>{0, 7, 9, 10, 11, 13, 14, 33, 38, 41, 42, 56, 59, 74, 78, 92, 95};
        QTest::newRow("second sequence XI")
            << true << true << cards
            << QList<int>{0, 7, 8, 10, 11, 12, 14, 33, 34, 37, 42, 52, 55, 70, 78, 88, 91};
    }
    void titleMapping() {
        QFETCH(bool, strength11);
        QFETCH(bool, thalmer);
        QFETCH(QList<int>, cards);
        QFETCH(QList<int>, lines);
        ProgramState s = state("English");
        s.Strength11 = strength11;
        s.ThalmerStyle = thalmer;
        s.CdTitle[78] = QStringLiteral("kept");
        SetTitles(s);
        for (int i = 0; i < cards.size(); ++i)
            QCOMPARE(s.CdTitle[cards[i]], QStringLiteral("E%1").arg(lines[i])); // blanks trimmed
        QCOMPARE(s.CdTitle[78], QStringLiteral("kept"));
    }

    void extraCardDeckHasFixedTitles() {
        ProgramState s = state("German");
        s.numberofextracards = 1;
        s.Strength11 = true;
        SetTitles(s);
        QCOMPARE(s.CdTitle[11], QStringLiteral("XI. Breakthrough"));
        QCOMPARE(s.CdTitle[78], QStringLiteral("The Master"));
        QCOMPARE(fixedExtraDeckTitles().size(), 79);
    }

    void helpFiles() {
        writeLines(dir.filePath("Langs/Russian/Tarot.chm"), {"x"});
        writeLines(dir.filePath("Langs/Russian/Tarot.hlp"), {"x"});
        const ProgramFolders folders(dir.path());
        QCOMPARE(packHelpFile(folders, "Russian", "old"), dir.filePath("Langs/Russian/Tarot.chm"));
        QCOMPARE(packHelpFile(folders, "German", "old"), QStringLiteral("old"));
        QCOMPARE(contentsHelpFile(folders, "German"), dir.path() + "/Langs/German/Tarot.chm");
        QCOMPARE(contentsHelpFile(folders, "../x"), dir.path() + "/Langs/English/Tarot.chm");
    }
};

QTEST_GUILESS_MAIN(TestLangPack)
#include "tst_langpack.moc"
