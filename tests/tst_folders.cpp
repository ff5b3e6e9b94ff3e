// Where the program reads and writes: beside itself when portable, in per-user folders when
// installed, with the per-user copy of a file read before the program's.
#include "TestSupport.h"
#include "core/deck/CardFiles.h"
#include "core/deck/DeckChoice.h"
#include "core/lang/LanguageChoice.h"
#include "core/meanings/MeaningEdit.h"
#include "core/output/ReadingFile.h"
#include "core/spreads/Catalogue.h"
#include "core/spreads/Spread.h"
#include "core/spreads/SpreadFiles.h"
#include "core/util/ProgramFolders.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace core;
using testsupport::writeFile;

class TestFolders : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    QString program() const { return root.filePath("usr/share/quorvane"); }
    QString user() const { return root.filePath("home/.local/share/quorvane"); }
    ProgramFolders installed() const {
        return ProgramFolders(program(), user(), root.filePath("home/.cache/quorvane"));
    }

private slots:
    void initTestCase() {
        qputenv("XDG_DATA_HOME", root.filePath("home/.local/share").toUtf8());
        qputenv("XDG_CACHE_HOME", root.filePath("home/.cache").toUtf8());
        QDir().mkpath(root.filePath("usr/bin"));
        writeFile(program() + "/Pics/Velloran/5.jpg", "program picture");
        writeFile(program() + "/Pics/Velloran/5.txt", "program deck text");
        writeFile(program() + "/Langs/English/Texts/7.txt", "program english");
        writeFile(program() + "/Langs/German/Texts/7.txt", "program german");
        writeFile(program() + "/Langs/English/List.lng", "OK\n");
        writeFile(program() + "/Spreads/German/Frage.spread", "1\n0,0,a\n");
        writeFile(program() + "/Spreads/Shared.spread", "1\n0,0,program\n");
    }

    // Data beside a writable executable is a portable program; the installed layout always
    // keeps its program folder read-only, even for a user who could write there.
    void whichFolders() {
        QTemporaryDir portable;
        QDir().mkpath(portable.filePath("Langs"));
        const ProgramFolders p = ProgramFolders::forProgram(portable.path());
        QCOMPARE(p.tarotDir(), portable.path());
        QVERIFY(p.userDir().isEmpty());
        QCOMPARE(p.saved(), portable.path() + "/Saved");
        QCOMPARE(p.temp(), portable.path() + "/Temp");

        const ProgramFolders i = ProgramFolders::forProgram(root.filePath("usr/bin"));
        QCOMPARE(i.tarotDir(), program());
        QCOMPARE(i.userDir(), user());
        QCOMPARE(i.saved(), user() + "/Saved");
        QCOMPARE(i.temp(), root.filePath("home/.cache/quorvane"));
    }

    // Each read takes the per-user file first; the order deck text, pack, English is kept, so a
    // meaning saved as the language's default does not hide a deck's own text.
    void readsLookAtTheUserFirst() {
        const ProgramFolders f = installed();
        QCOMPARE(f.cardPicture("Velloran", 5), program() + "/Pics/Velloran/5.jpg");
        QCOMPARE(LoadMeaningText(f, "Velloran", "German", 5, false),
                 QStringLiteral("program deck text\r\n"));
        QCOMPARE(LoadMeaningText(f, "Velloran", "German", 7, false),
                 QStringLiteral("program german\r\n"));
        writeFile(f.packMeaningsForWriting("German") + "5.txt", "user german");
        writeFile(f.packMeaningsForWriting("German") + "7.txt", "user german");
        QCOMPARE(LoadMeaningText(f, "Velloran", "German", 5, false),
                 QStringLiteral("program deck text\r\n"));
        QCOMPARE(LoadMeaningText(f, "Velloran", "German", 7, false),
                 QStringLiteral("user german\r\n"));
        writeFile(f.deckMeaningForWriting("Velloran", 5, false), "user deck text");
        QCOMPARE(LoadMeaningText(f, "Velloran", "German", 5, false),
                 QStringLiteral("user deck text\r\n"));
        QVERIFY(f.deckMeaningForWriting("Velloran", 5, false).startsWith(user()));
        QVERIFY(f.deckMeaningForWriting("../x", 5, false).isEmpty());
        QCOMPARE(f.packFile("German", "List.lng"), program() + "/Langs/English/List.lng");
    }

    // An installed program saves meanings into the per-user folder, the deck's folder made
    // there for it; the next lookup finds them and the program folder stays as it was.
    void meaningsSavedPerUser() {
        const ProgramFolders f = installed();
        bool savethis = true;
        bool saveall = true;
        MeaningEdit edit(f, {"Velloran", "German", 9, true}, savethis, saveall, "failed");
        QVERIFY(edit.write("mine", {true, true}));
        QVERIFY(QFile::exists(user() + "/Pics/Velloran/9r.txt"));
        QVERIFY(QFile::exists(user() + "/Langs/German/Texts/9r.txt"));
        QVERIFY(!QFile::exists(program() + "/Pics/Velloran/9r.txt"));
        QCOMPARE(edit.loadText(), QStringLiteral("mine\r\n"));
        MeaningEdit noDeck(f, {"Nowhere", "German", 9, true}, savethis, saveall, "failed");
        QVERIFY(!noDeck.write("mine", {true, false})); // a deck that does not exist is not made
    }

    // A per-user folder that cannot be made (a file stands in its place): every write fails
    // cleanly, so the program can give each its own message.
    void unwritableUserFolder() {
        QTemporaryDir other;
        writeFile(other.filePath("blocked"), "a file, not a folder");
        const ProgramFolders f(program(), other.filePath("blocked"), other.filePath("cache"));
        bool savethis = true;
        bool saveall = false;
        MeaningEdit edit(f, {"Velloran", "German", 3, false}, savethis, saveall, "failed");
        QVERIFY(!edit.write("text", {true, true}));
        Spread spp;
        spp.clear();
        spp.resize(1);
        spp.positions[0].explanation = "x";
        QVERIFY(!SaveLayout(f, spp, "Mine", 1024));
        ReadingRecord reading;
        reading.spread = "Frage";
        reading.deck = "Velloran";
        QVERIFY(!writeReadingFile(f.saved() + "/r.reading", reading));
        QVERIFY(!QFile::exists(program() + "/Spreads/Mine.spread"));
    }

    // Spreads: the user's own are listed with the program's, once; a new spread goes into the
    // per-user folder, which is made for it.
    void spreadsFromBothFolders() {
        const ProgramFolders f = installed();
        Spread spp;
        spp.clear();
        spp.resize(1);
        spp.positions[0].explanation = "mine";
        QVERIFY(SaveLayout(f, spp, "Mine", 1024));
        QVERIFY(QFile::exists(user() + "/Spreads/Mine.spread"));
        QVERIFY(SaveLayout(f, spp, "Shared", 1024));
        QCOMPARE(buildCatalogue(f, "German"), (QStringList{"Frage", "Mine", "Shared"}));
        QCOMPARE(f.spreadFile("German", "Shared"), user() + "/Spreads/Shared.spread");
        QCOMPARE(f.spreadFile("German", "Frage"), program() + "/Spreads/German/Frage.spread");
        QVERIFY(!QFile::exists(program() + "/Spreads/Mine.spread"));
    }

    void decksAndPacksFromBothFolders() {
        const ProgramFolders f = installed();
        writeFile(user() + "/Pics/Mine/0.jpg", "x");
        writeFile(user() + "/Langs/Esperanto/List.lng", "Bone\n");
        QCOMPARE(deckEntries(f), (QStringList{"Mine", "Velloran"}));
        QStringList packs = languageEntries(f);
        packs.sort();
        QCOMPARE(packs, (QStringList{"English", "Esperanto", "German"}));
    }
};

QTEST_GUILESS_MAIN(TestFolders)
#include "tst_folders.moc"
