// The meaning window's rules without a window: fitting the picture, where a meaning is saved,
// the question on closing and what happens when a meaning cannot be written.
#include "TestSupport.h"
#include "core/deck/CardFiles.h"
#include "core/meanings/MeaningEdit.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace core;

namespace {

// Answers the meaning window's questions from a script and records them.
struct ScriptedQuestions : MeaningQuestions {
    std::optional<SaveChoice> choice; // nothing: the dialog is cancelled
    CloseAnswer answer = CloseAnswer::Save;
    int choicesAsked = 0;
    int confirmsAsked = 0;
    QStringList messages;

    std::optional<SaveChoice> chooseSaveTarget(const SaveChoice&) override {
        ++choicesAsked;
        return choice;
    }
    CloseAnswer confirmSaveChanges() override {
        ++confirmsAsked;
        return answer;
    }
    void showMessage(const QString& text) override { messages << text; }
};

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TestMeanings : public QObject {
    Q_OBJECT

    // A program folder with a deck and English meaning texts; the French pack has none.
    struct Folder {
        QTemporaryDir dir;
        ProgramFolders folders{dir.path()};
        bool savethis = true;
        bool saveall = false;
        Folder() {
            testsupport::writeFile(dir.filePath("Pics/Deck/12.jpg"), testsupport::jpegBytes());
            testsupport::writeLines(dir.filePath("Langs/English/Texts/12.txt"), {"English"});
            testsupport::writeLines(dir.filePath("Langs/French/List.lng"), {"OK"});
        }
        QString path(const char* tail) const { return dir.filePath(QString::fromLatin1(tail)); }
        MeaningEdit edit(int card = 12, bool reversed = false, const char* deck = "Deck") {
            return MeaningEdit(folders, {QString::fromLatin1(deck), "French", card, reversed},
                               savethis, saveall, "W");
        }
        QString lookup(int card = 12) const {
            return LoadMeaningText(folders, "Deck", "French", card, false);
        }
    };

private slots:
    void pictureFit_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("keepactual");
        QTest::addColumn<QSize>("shownBox");
        QTest::addColumn<QSize>("drawn");
        QTest::newRow("narrower: box narrowed")
            << QSize(300, 500) << QSize(400, 600) << false << QSize(360, 600) << QSize(360, 600);
        QTest::newRow("wider: box lowered")
            << QSize(800, 600) << QSize(400, 600) << false << QSize(400, 300) << QSize(400, 300);
        QTest::newRow("same proportions")
            << QSize(200, 300) << QSize(400, 600) << false << QSize(400, 600) << QSize(400, 600);
        QTest::newRow("1909 scan")
            << QSize(800, 1342) << QSize(400, 600) << false << QSize(357, 600) << QSize(357, 600);
        QTest::newRow("keepactual, fits: own size")
            << QSize(300, 500) << QSize(400, 600) << true << QSize(400, 600) << QSize(300, 500);
        QTest::newRow("keepactual, too large: stretched")
            << QSize(500, 800) << QSize(400, 600) << true << QSize(400, 600) << QSize(400, 600);
        QTest::newRow("keepactual, one side too large")
            << QSize(401, 100) << QSize(400, 600) << true << QSize(400, 600) << QSize(400, 600);
        QTest::newRow("no picture")
            << QSize() << QSize(400, 600) << false << QSize(400, 600) << QSize();
    }
    void pictureFit() {
        QFETCH(QSize, picture);
        QFETCH(QSize, box);
        QFETCH(bool, keepactual);
        const PictureFit fit = fitPicture(picture, box, keepactual);
        QTEST(fit.box, "shownBox");
        QTEST(fit.picture, "drawn");
    }

    // Where each save goes, and which text the next opening shows.
    void saveTargets_data() {
        QTest::addColumn<bool>("savethis");
        QTest::addColumn<bool>("saveall");
        QTest::addColumn<bool>("deckWritten");
        QTest::addColumn<bool>("defaultWritten");
        QTest::addColumn<QString>("shownNext");
        QTest::newRow("deck") << true << false << true << false << "Mine\r\n";
        QTest::newRow("default") << false << true << false << true << "Mine\r\n";
        QTest::newRow("both") << true << true << true << true << "Mine\r\n";
    }
    void saveTargets() {
        QFETCH(bool, savethis);
        QFETCH(bool, saveall);
        Folder f;
        MeaningEdit edit = f.edit();
        edit.loaded(edit.loadText());
        QCOMPARE(edit.oldtext(), QStringLiteral("English\r\n"));
        edit.edited("Mine\n");
        QVERIFY(edit.flagmodif());
        ScriptedQuestions q;
        q.choice = SaveChoice{savethis, saveall};
        QVERIFY(edit.save("Mine\n", q));
        QVERIFY(!edit.flagmodif());
        QCOMPARE(edit.oldtext(), QStringLiteral("Mine\n"));
        QVERIFY(q.messages.isEmpty());
        // The choice is kept for the next save.
        QCOMPARE(f.savethis, savethis);
        QCOMPARE(f.saveall, saveall);

        QTEST(QFileInfo::exists(f.path("Pics/Deck/12.txt")), "deckWritten");
        // The default meaning goes into the language's own folder; English stays as it was.
        QTEST(QFileInfo::exists(f.path("Langs/French/Texts/12.txt")), "defaultWritten");
        QCOMPARE(bytesOf(f.path("Langs/English/Texts/12.txt")), QByteArray("English\n"));
        QTEST(f.lookup(), "shownNext");
        if (savethis && saveall) // the language's file first, then the deck's
            QCOMPARE(edit.targets({true, true}), QStringList({f.path("Langs/French/Texts/12.txt"),
                                                              f.path("Pics/Deck/12.txt")}));
    }

    void deckTextWinsAndAnEmptiedOneFallsBack() {
        Folder f;
        QVERIFY(f.edit().write("Default", {false, true}));
        QVERIFY(f.edit().write("Deck", {true, false}));
        QCOMPARE(f.lookup(), QStringLiteral("Deck\r\n"));
        QVERIFY(f.edit().write("", {true, false}));
        QCOMPARE(bytesOf(f.path("Pics/Deck/12.txt")), QByteArray("\xEF\xBB\xBF"));
        QCOMPARE(f.lookup(), QStringLiteral("Default\r\n"));
    }

    // Reversed meanings have files of their own; the file is written whole, UTF-8 with the
    // byte order mark and CR LF after every line.
    void writtenFileFormat() {
        Folder f;
        MeaningEdit edit = f.edit(12, true);
        QVERIFY(edit.write(QStringLiteral("Première\nligne\r\nlast"), {true, false}));
        QCOMPARE(bytesOf(f.path("Pics/Deck/12r.txt")),
                 QByteArray("\xEF\xBB\xBF") +
                     QStringLiteral("Première\r\nligne\r\nlast\r\n").toUtf8());
        QVERIFY(edit.write(QStringLiteral("new"), {true, false}));
        QCOMPARE(bytesOf(f.path("Pics/Deck/12r.txt")), QByteArray("\xEF\xBB\xBFnew\r\n"));
        QCOMPARE(QDir(f.path("Pics/Deck")).entryList(QDir::Files).size(), 2); // no leftovers
        QVERIFY(!QFileInfo::exists(f.path("Pics/Deck/12.txt")));
    }

    // A cancelled save-choice dialog (Cancel, Esc, its close box) or a choice of neither place
    // saves nothing: the edit stays, unsaved, and so does the choice offered next time.
    void saveNotChosenKeepsTheEdit_data() {
        QTest::addColumn<std::optional<SaveChoice>>("choice");
        QTest::newRow("cancelled") << std::optional<SaveChoice>();
        QTest::newRow("neither box") << std::optional<SaveChoice>(SaveChoice{false, false});
    }
    void saveNotChosenKeepsTheEdit() {
        QFETCH(std::optional<SaveChoice>, choice);
        Folder f;
        MeaningEdit edit = f.edit();
        edit.loaded("old");
        edit.edited("x");
        ScriptedQuestions q;
        q.choice = choice;
        QVERIFY(!edit.save("x", q));
        QVERIFY(edit.flagmodif());
        QCOMPARE(edit.oldtext(), QStringLiteral("old"));
        QVERIFY(f.savethis && !f.saveall);
        QVERIFY(q.messages.isEmpty());
        QVERIFY(!QFileInfo::exists(f.path("Pics/Deck/12.txt")));
        // Closing still asks, and saving from that question without a choice stays open.
        QVERIFY(!edit.mayClose("x", q));
        QCOMPARE(q.confirmsAsked, 1);
    }

    // The question on closing: Save (through the save-choice dialog), Discard, or Cancel, which
    // keeps the window open with the edit.
    void closingAsksOnlyAfterAnEdit() {
        Folder f;
        MeaningEdit edit = f.edit();
        edit.loaded("same");
        edit.edited("same");
        ScriptedQuestions q;
        QVERIFY(edit.mayClose("same", q));
        QCOMPARE(q.confirmsAsked, 0);

        edit.edited("changed");
        q.answer = MeaningQuestions::CloseAnswer::Cancel;
        QVERIFY(!edit.mayClose("changed", q));
        QVERIFY(edit.flagmodif());
        QCOMPARE(q.confirmsAsked, 1);

        q.answer = MeaningQuestions::CloseAnswer::Discard;
        QVERIFY(edit.mayClose("changed", q));
        QCOMPARE(q.confirmsAsked, 2);
        QCOMPARE(q.choicesAsked, 0);
        QVERIFY(!QFileInfo::exists(f.path("Pics/Deck/12.txt")));

        q.answer = MeaningQuestions::CloseAnswer::Save;
        q.choice = SaveChoice{true, false};
        QVERIFY(edit.mayClose("changed", q));
        QCOMPARE(q.choicesAsked, 1);
        QCOMPARE(f.lookup(), QStringLiteral("changed\r\n"));
    }

    // A write that fails is reported and the text stays unsaved: Save stays available and the
    // question on closing is asked again; a failing save on closing keeps the window open.
    void failedWriteIsReported_data() {
        QTest::addColumn<bool>("savethis");
        QTest::addColumn<bool>("saveall");
        QTest::addColumn<QString>("deck");
        QTest::newRow("language folder cannot be made") << false << true << "Deck";
        QTest::newRow("deck folder missing") << true << false << "Gone";
        QTest::newRow("one of two fails") << true << true << "Deck";
    }
    void failedWriteIsReported() {
        QFETCH(bool, savethis);
        QFETCH(bool, saveall);
        QFETCH(QString, deck);
        Folder f;
        // A file where the language's Texts folder would have to be made.
        testsupport::writeFile(f.path("Langs/French/Texts"), "not a folder");
        MeaningEdit edit = f.edit(12, false, qPrintable(deck));
        edit.loaded("old");
        edit.edited("new");
        ScriptedQuestions q;
        q.choice = SaveChoice{savethis, saveall};
        QVERIFY(!edit.save("new", q));
        // The message names the file that could not be written.
        QCOMPARE(q.messages.size(), 1);
        const QString failed = edit.targets({!saveall, saveall}).value(0);
        QVERIFY2(q.messages[0].startsWith("W\n" + QDir::toNativeSeparators(failed)),
                 qPrintable(q.messages[0]));
        QVERIFY(edit.flagmodif());
        QCOMPARE(edit.oldtext(), QStringLiteral("old"));

        QVERIFY(!edit.mayClose("new", q));
        QCOMPARE(q.confirmsAsked, 1);
        QCOMPARE(q.messages.size(), 2);
        q.answer = MeaningQuestions::CloseAnswer::Discard;
        QVERIFY(edit.mayClose("new", q));
    }
};

QTEST_GUILESS_MAIN(TestMeanings)
#include "tst_meanings.moc"
