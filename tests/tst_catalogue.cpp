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

        const InterfaceTexts s(testsupport::numberedTexts());
        QCOMPARE(GiveSpreadName(s, "Relationship"), QStringLiteral("T140"));
        QCOMPARE(GiveSpreadName(s, "Single Card"), QStringLiteral("T143"));
        QCOMPARE(GiveSpreadName(s, "Financial Bottom Line"), QStringLiteral("T145"));
        QCOMPARE(GiveSpreadName(s, "7 chakras"), QStringLiteral("7 chakras"));
        QCOMPARE(GiveSpreadName(s, "Вопрос"), QStringLiteral("Вопрос"));
    }

    void arrangeGroupsThenSorted() {
        const QStringList arranged =
            ArrangeSpreads({"zeta", " ", "Вопрос", "", "Seven Cards Ellipse", "Beta", "Отношения",
                            "Семикарточный эллипс", "Question", "7 chakras", "alpha"});
        QCOMPARE(arranged,
                 (QStringList{"Seven Cards Ellipse", "Семикарточный эллипс", "Отношения", "Вопрос",
                              "Question", "7 chakras", "alpha", "Beta", "zeta"}));
    }

    void uniqueName() { QCOMPARE(UnicName(1234567u), QStringLiteral("report1234567")); }

    // Which card each entry of the select-card lists stands for, and back.
    void selectCardLists() {
        const QList<int> sig = selectCardEntries(false, 78, false);
        QCOMPARE(sig.size(), 38);
        QCOMPARE(sig[21], 21);
        QCOMPARE(sig[22], 32);
        QCOMPARE(sig[26], 46);
        QCOMPARE(sig[30], 60);
        QCOMPARE(sig[37], 77);
        QCOMPARE(selectCardEntries(false, 22, false).size(), 38);
        QCOMPARE(selectCardEntries(false, 23, false).size(), 39);
        QCOMPARE(selectCardEntries(false, 79, false)[38], 78);

        const QList<int> input23 = selectCardEntries(true, 23, false);
        QCOMPARE(input23.size(), 23);
        QCOMPARE(input23[22], 78);
        QCOMPARE(selectCardEntries(true, 22, false).size(), 22);
        QCOMPARE(selectCardEntries(true, 79, false)[78], 78);

        const QList<int> strength = selectCardEntries(true, 78, true);
        QCOMPARE(strength[8], 11);
        QCOMPARE(strength[11], 8);
        QCOMPARE(selectCardEntries(false, 78, true)[8], 11);

        QCOMPARE(entryOfCard(76, false, 79, false), 36);
        QCOMPARE(entryOfCard(33, false, 79, false), 23);
        QCOMPARE(entryOfCard(48, false, 79, false), 28);
        QCOMPARE(entryOfCard(61, false, 79, false), 31);
        QCOMPARE(entryOfCard(78, false, 79, false), 38);
        QCOMPARE(entryOfCard(11, false, 79, true), 8);
        for (bool s11 : {false, true})
            for (int e = 0; e < 39; ++e)
                QCOMPARE(entryOfCard(entryCard(e, false, 79, s11), false, 79, s11), e);
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
