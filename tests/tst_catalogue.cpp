/*
 * Checks the spread catalogue and the select-card numbering without any widgets. buildCatalogue
 * reads .spread files from a temporary program folder. GiveSpreadName and resolveSpreadName map
 * between stored names, display names and other languages' names. ArrangeSpreads orders a list,
 * and selectCardEntries and entryOfCard convert between list entries and card numbers. Each slot
 * builds its own folder or inputs, so the slots share no state.
 */
#include "TestSupport.h"
#include "core/lang/InterfaceTexts.h"
#include "core/meanings/SelectCardList.h"
#include "core/spreads/Catalogue.h"
#include "core/util/ProgramFolders.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace core;

class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    // Both the language folder and the common folder feed the list. The extension is matched in
    // any letter case, so alpha.SPREAD counts, and other files such as notes.txt are ignored.
    // Relationship comes first, and the other names follow sorted with letter case ignored. That
    // is why Beta sits between alpha and Single Card, and why both alpha entries stay.
    void orderAndDisplayNames() {
        QTemporaryDir dir;
        for (const char* name :
             {"Single Card.spread", "7 chakras.spread", "alpha.SPREAD", "Relationship.spread"})
            testsupport::writeFile(dir.filePath(QStringLiteral("Spreads/English/") + name), "0\n");
        // The common folder: a built-in name stays out, a user spread is listed (twice when the
        // language folder has it too).
        testsupport::writeFile(dir.filePath("Spreads/Question.spread"), "0\n");
        testsupport::writeFile(dir.filePath("Spreads/Beta.spread"), "0\n");
        testsupport::writeFile(dir.filePath("Spreads/alpha.spread"), "0\n");
        testsupport::writeFile(dir.filePath("Spreads/notes.txt"), "0\n");
        const QStringList catalogue = buildCatalogue(ProgramFolders(dir.path()), "English");
        QCOMPARE(catalogue, (QStringList{"Relationship", "7 chakras", "alpha", "alpha", "Beta",
                                         "Single Card"}));

        // With the numbered texts each pack entry reads as its own tag, so every comparison shows
        // which entry a built-in name maps to. A name with no entry, or one that differs only in
        // letter case, comes back unchanged.
        const InterfaceTexts s(testsupport::numberedTexts());
        QCOMPARE(GiveSpreadName(s, "Relationship"), QStringLiteral("T140"));
        QCOMPARE(GiveSpreadName(s, "Single Card"), QStringLiteral("T143"));
        QCOMPARE(GiveSpreadName(s, "Financial Bottom Line"), QStringLiteral("T145"));
        QCOMPARE(GiveSpreadName(s, "Celtic Cross"), QStringLiteral("T184"));
        QCOMPARE(GiveSpreadName(s, "7 chakras"), QStringLiteral("T187"));
        QCOMPARE(GiveSpreadName(s, "Вопрос"), QStringLiteral("Вопрос"));
        QCOMPARE(GiveSpreadName(s, "celtic cross"), QStringLiteral("celtic cross"));
    }

    // The shipped spreads added later stay out of the common folder's list like the first seven,
    // "7 chakras" apart.
    void commonFolderKeepsShippedNamesOut() {
        QTemporaryDir dir;
        for (const char* name : {"Celtic Cross", "Horseshoe", "Past Present Future", "7 chakras"})
            testsupport::writeFile(dir.filePath(QStringLiteral("Spreads/%1.spread").arg(name)),
                                   "0\n");
        QCOMPARE(buildCatalogue(ProgramFolders(dir.path()), "English"), QStringList{"7 chakras"});
    }

    // What a spread name from outside stands for: the catalogue, the current pack's display names,
    // the Russian built-ins and their English names both ways, then any language's folder.
    void resolveSpreadName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("catalogue") << "Question"
                                   << "English"
                                   << "Question";
        QTest::newRow("catalogue, other letter case") << "qUESTION"
                                                      << "English"
                                                      << "Question";
        QTest::newRow("a display name of the pack") << "croix CELTIQUE"
                                                    << "English"
                                                    << "Celtic Cross";
        QTest::newRow("Russian name, English catalogue") << "Вопрос"
                                                         << "English"
                                                         << "Question";
        QTest::newRow("English name, Russian catalogue") << "Seven Cards Ellipse"
                                                         << "Russian"
                                                         << "Семикарточный эллипс";
        QTest::newRow("English name in other case, Russian catalogue") << "relationship"
                                                                       << "Russian"
                                                                       << "Отношения";
        QTest::newRow("another language's folder") << "Nur hier"
                                                   << "English"
                                                   << "Nur hier";
        QTest::newRow("nowhere") << "Nowhere"
                                 << "English"
                                 << "";
        // A name that carries a path is refused, even though the German folder holds the file it
        // would reach.
        QTest::newRow("not a plain name") << "../German/Nur hier"
                                          << "English"
                                          << "";
    }
    void resolveSpreadName() {
        QFETCH(QString, name);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        for (const char* file :
             {"English/Question", "English/Celtic Cross", "English/Relationship", "Russian/Вопрос",
              "Russian/Отношения", "Russian/Семикарточный эллипс", "German/Nur hier"})
            testsupport::writeFile(dir.filePath(QStringLiteral("Spreads/%1.spread").arg(file)),
                                   "0\n");
        const ProgramFolders folders(dir.path());
        QStringList pack = testsupport::numberedTexts();
        // Only the Celtic Cross entry is changed, so the display-name row can match it in a letter
        // case other than the one the pack writes.
        pack[int(Text::SpreadCelticCross)] = "Croix celtique";
        QCOMPARE(core::resolveSpreadName(name, buildCatalogue(folders, language),
                                         InterfaceTexts(pack), folders, language),
                 expected);
    }

    // Blank and whitespace-only names are dropped. Five known names come first in a fixed order,
    // wherever they stand in the input, and the rest follow sorted with letter case ignored: 7
    // chakras, alpha, Beta, zeta.
    void arrangeGroupsThenSorted() {
        const QStringList arranged =
            ArrangeSpreads({"zeta", " ", "Вопрос", "", "Seven Cards Ellipse", "Beta", "Отношения",
                            "Семикарточный эллипс", "Question", "7 chakras", "alpha"});
        QCOMPARE(arranged,
                 (QStringList{"Seven Cards Ellipse", "Семикарточный эллипс", "Отношения", "Вопрос",
                              "Question", "7 chakras", "alpha", "Beta", "zeta"}));
    }

    // The generated name is report followed by the number in decimal.
    void uniqueName() { QCOMPARE(UnicName(1234567u), QStringLiteral("report1234567")); }

    // Which card each entry of the select-card lists stands for, and back.
    void selectCardLists() {
        // The significator list (first argument false) holds entries 0 to 21 as cards 0 to 21. It
        // then holds four runs of four cards, starting at 32, 46, 60 and 74. For example, entry 26
        // is the first card of the second run, card 46, and entry 37 is card 77.
        const QList<int> sig = selectCardEntries(false, 78, false);
        QCOMPARE(sig.size(), 38);
        QCOMPARE(sig[21], 21);
        QCOMPARE(sig[22], 32);
        QCOMPARE(sig[26], 46);
        QCOMPARE(sig[30], 60);
        QCOMPARE(sig[37], 77);
        // Its size does not shrink with the card count: a count of 22 still gives 38 entries,
        // while 23 or more adds one, so with 79 cards entry 38 is card 78.
        QCOMPARE(selectCardEntries(false, 22, false).size(), 38);
        QCOMPARE(selectCardEntries(false, 23, false).size(), 39);
        QCOMPARE(selectCardEntries(false, 79, false)[38], 78);

        // The input list (first argument true) has one entry per card; with 23 cards its last
        // entry is card 78, not card 22.
        const QList<int> input23 = selectCardEntries(true, 23, false);
        QCOMPARE(input23.size(), 23);
        QCOMPARE(input23[22], 78);
        QCOMPARE(selectCardEntries(true, 22, false).size(), 22);
        QCOMPARE(selectCardEntries(true, 79, false)[78], 78);

        // The last flag swaps cards 8 and 11 in both lists, so entry 8 shows card 11 and entry 11
        // shows card 8.
        const QList<int> strength = selectCardEntries(true, 78, true);
        QCOMPARE(strength[8], 11);
        QCOMPARE(strength[11], 8);
        QCOMPARE(selectCardEntries(false, 78, true)[8], 11);

        // entryOfCard is the inverse. Card 33 is the second card of the first run, so it is entry
        // 23; card 48 is entry 28; and with 79 cards, card 78 is entry 38.
        QCOMPARE(entryOfCard(76, false, 79, false), 36);
        QCOMPARE(entryOfCard(33, false, 79, false), 23);
        QCOMPARE(entryOfCard(48, false, 79, false), 28);
        QCOMPARE(entryOfCard(61, false, 79, false), 31);
        QCOMPARE(entryOfCard(78, false, 79, false), 38);
        QCOMPARE(entryOfCard(11, false, 79, true), 8);
        // Round trip over all 39 significator entries, with and without the swap: each entry maps
        // to a card that maps back to that same entry.
        for (bool s11 : {false, true})
            for (int e = 0; e < 39; ++e)
                QCOMPARE(entryOfCard(entryCard(e, false, 79, s11), false, 79, s11), e);
    }
};

// Runs without a GUI application, since no slot here creates widgets.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
