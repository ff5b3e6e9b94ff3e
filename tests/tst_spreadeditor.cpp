#include "TestSupport.h"
#include "core/lang/InterfaceTexts.h"
#include "core/spreads/SpreadEditor.h"
#include "core/spreads/SpreadFiles.h"
#include "core/util/ProgramFolders.h"
#include "core/util/TextFiles.h"

#include <QTemporaryDir>
#include <QtTest>

#include <deque>

using namespace core;

// Answers the editor's questions from a script and keeps its messages.
struct ScriptedAnswers : SpreadEditorDialogs {
    QStringList names; // a null name is Cancel
    std::deque<bool> overwrite;
    QStringList messages;
    QStringList questions;
    int namesAsked = 0;

    void showMessage(const QString& text) override { messages << text; }
    std::optional<QString> askSpreadName() override {
        ++namesAsked;
        const QString name = names.isEmpty() ? QString() : names.takeFirst();
        if (name.isNull()) return std::nullopt;
        return name;
    }
    bool confirmOverwrite(const QString& text) override {
        questions << text;
        if (overwrite.empty()) return false;
        const bool ok = overwrite.front();
        overwrite.pop_front();
        return ok;
    }
};

// A built-in spread: a significator and four positions, the widest at X 600.
const QStringList builtInLines{"5",           "S,300,40,You",   "0,230,Past",
                               "300,230,Now", "600,230,Future", "301,421,Outcome"};

class TestSpreadEditor : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    ProgramFolders folders;
    const InterfaceTexts texts; // the English texts built into the program

    static QStringList explanations(const SpreadEditor& e) {
        QStringList l;
        for (int i = 0; i < e.count(); ++i)
            l << e.spp.positions[i].explanation;
        return l;
    }
    static QStringList labels(const SpreadEditor& e) {
        QStringList l;
        for (int i = 0; i < e.count(); ++i)
            l << e.label(i);
        return l;
    }
    // A new spread with explained positions "a", "b", ...
    static SpreadEditor explained(int n) {
        SpreadEditor e;
        e.startNew(1024);
        for (int i = 0; i < n; ++i) {
            e.add();
            e.setExplanation(i, QString(QChar(u'a' + i)), false);
        }
        return e;
    }
    QString spreadFile(const QString& name) const {
        return dir.filePath(QStringLiteral("Spreads/%1.spread").arg(name));
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        folders = ProgramFolders(dir.path());
        QDir().mkpath(dir.filePath("Spreads/English"));
        QVERIFY(writeTextLines(dir.filePath("Spreads/English/Seven Cards Ellipse.spread"),
                               builtInLines));
    }

    // Add puts a regular position a step below and right of the last one (the first at
    // (100, 20)) and makes it active; Delete takes out the active one, renumbers the later ones
    // and makes the last active; with nothing left both do nothing.
    void addDeleteRenumber() {
        SpreadEditor e = explained(4);
        QCOMPARE(e.place(0), QPoint(100, 20));
        QCOMPARE(e.place(3), QPoint(100, 20) + 3 * QPoint(24, 24));
        QCOMPARE(e.activeim, 3);
        e.moveTo(2, QPoint(300, 50));
        e.MakeActive(1);
        QVERIFY(e.deleteActive());
        QCOMPARE(explanations(e), (QStringList{"a", "c", "d"}));
        QCOMPARE(labels(e), (QStringList{"1. ", "2. ", "3. "}));
        QCOMPARE(e.place(1), QPoint(300, 50));
        QCOMPARE(e.activeim, 2);
        // The freed entry is a fresh one again, after the last.
        QVERIFY(e.add());
        QCOMPARE(e.place(3), e.place(2) + QPoint(24, 24));
        QVERIFY(e.spp.positions[3].explanation.isEmpty());
        while (e.count() > 0)
            QVERIFY(e.deleteActive());
        QVERIFY(!e.deleteActive());
        QCOMPARE(e.activeim, 0);
    }

    // Each new position lies a step right of and below the last, never on another, and whole
    // in the part of the layout area in view; the first where it always has, when in view.
    void newPositionsOffsetAndInView_data() {
        QTest::addColumn<QRect>("view");
        QTest::addColumn<QPoint>("first");
        QTest::newRow("area at its origin") << QRect(0, 0, 400, 300) << QPoint(100, 20);
        QTest::newRow("area scrolled away") << QRect(500, 400, 400, 300) << QPoint(512, 412);
        QTest::newRow("no view known") << QRect() << QPoint(100, 20);
    }
    void newPositionsOffsetAndInView() {
        QFETCH(QRect, view);
        const QSize size(87, 148);
        SpreadEditor e;
        e.startNew(1024);
        QVERIFY(!e.modified());
        for (int i = 0; i < 30; ++i)
            QVERIFY(e.add(view, size));
        QVERIFY(e.modified());
        QTEST(e.place(0), "first");
        const QPoint step(SpreadEditor::NewStep, SpreadEditor::NewStep);
        QCOMPARE(e.place(1), e.place(0) + step);
        QSet<QPair<int, int>> places;
        for (int i = 0; i < e.count(); ++i) {
            places.insert({e.place(i).x(), e.place(i).y()});
            if (!view.isEmpty())
                QVERIFY2(view.contains(QRect(e.place(i), size)), qPrintable(QString::number(i)));
        }
        QCOMPARE(places.size(), e.count());
    }

    // What was loaded or saved is not a change; an added position is.
    void modifiedUntilSaved() {
        testsupport::writeLines(folders.spreadForWriting("Kept"), builtInLines);
        SpreadEditor e;
        QVERIFY(e.load(folders, "English", "Kept", 1024, 87));
        QVERIFY(!e.modified());
        e.add();
        QVERIFY(e.modified());
        e.setExplanation(e.activeim, "More", false);
        ScriptedAnswers answers;
        QVERIFY(e.Save(answers, texts, {"Kept"}, folders));
        QVERIFY(!e.modified());
        e.moveTo(0, e.place(0) + QPoint(30, 0));
        QVERIFY(e.modified());
    }

    void seventyNinePositionsAtMost() {
        SpreadEditor e;
        e.startNew(1024);
        for (int i = 0; i < 79; ++i)
            QVERIFY(e.add());
        QVERIFY(!e.add());
        QCOMPARE(e.count(), 79);
        QCOMPARE(e.activeim, 78);
        QCOMPARE(e.fileLines().size(), 80);
    }

    // Tab goes round the positions both ways; moving never leaves the area's content.
    void activeMarkAndMoving() {
        SpreadEditor e = explained(3);
        e.activateNext(true);
        QCOMPARE(e.activeim, 0);
        e.activateNext(false);
        QCOMPARE(e.activeim, 2);
        e.moveTo(0, QPoint(-40, 25));
        QCOMPARE(e.place(0), QPoint(0, 25));
        e.moveTo(0, QPoint(50000, 50000));
        QCOMPARE(e.place(0), QPoint(SpreadEditor::MaxPlace, SpreadEditor::MaxPlace));
    }

    // The checks before a spread is written, in the order the user meets them.
    void positionChecks_data() {
        QTest::addColumn<int>("positions");
        QTest::addColumn<QList<int>>("unexplained");
        QTest::addColumn<QString>("message");
        QTest::newRow("no positions")
            << 0 << QList<int>{} << "The spread has no positions. Add at least one card.";
        QTest::newRow("2 and 4 unexplained")
            << 5 << QList<int>{1, 3} << "These positions have no explanation yet: 2, 4.";
        QTest::newRow("blanks are no explanation")
            << 2 << QList<int>{0} << "These positions have no explanation yet: 1.";
        QTest::newRow("all explained") << 3 << QList<int>{} << QString();
    }
    void positionChecks() {
        QFETCH(int, positions);
        QFETCH(QList<int>, unexplained);
        QFETCH(QString, message);
        SpreadEditor e = explained(positions);
        for (int i : unexplained)
            e.setExplanation(i, positions == 2 ? QStringLiteral("   ") : QString(), false);
        QCOMPARE(e.positionsProblem(texts), message);
        ScriptedAnswers answers;
        answers.names = {QStringLiteral("Checked")};
        QCOMPARE(e.Save(answers, texts, {}, folders), message.isEmpty());
        QCOMPARE(answers.messages, message.isEmpty() ? QStringList{} : QStringList{message});
        // The name is asked only once the positions are fine.
        QCOMPARE(answers.namesAsked, message.isEmpty() ? 1 : 0);
    }

    // A significator without an explanation is named by its label.
    void unexplainedSignificator() {
        QVERIFY(writeTextLines(spreadFile("Bare"), {"2", "S,0,0,", "10,0,"}));
        SpreadEditor e;
        QVERIFY(e.load(folders, "English", "Bare", 1024, 87));
        QCOMPARE(e.positionsProblem(texts),
                 QStringLiteral("These positions have no explanation yet: S1, 1."));
    }

    void names_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<bool>("taken");
        const QString forbidden =
            QStringLiteral("A spread name cannot contain the characters /\\\"*?:<>|");
        QTest::newRow("empty") << ""
                               << "Please enter a name for the spread." << false;
        QTest::newRow("a/b") << "a/b" << forbidden << false;
        for (const QChar c : QStringLiteral("\\\"<>|:*?"))
            QTest::newRow(qPrintable(QStringLiteral("with ") + c))
                << QStringLiteral("x") + c << forbidden << false;
        QTest::newRow("free") << "My own"
                              << "" << false;
        const QString dot = QStringLiteral("A spread name cannot begin or end with a dot.");
        QTest::newRow(".hidden") << ".hidden" << dot << false;
        QTest::newRow("ends with a dot") << "Mine." << dot << false;
        QTest::newRow("a dot inside") << "Mr. Crowley's cross"
                                      << "" << false;
        QTest::newRow("letters of another language") << "Кельтский крест мой"
                                                     << "" << false;
        QTest::newRow("internal name in another case") << "mY oWN SpReAd"
                                                       << "" << true;
        QTest::newRow("internal name of a built-in spread") << "seven cards ELLIPSE"
                                                            << "" << true;
        QTest::newRow("display name in another case") << "ellipse OF seven"
                                                      << "" << true;
        QTest::newRow("Cyrillic in another case") << "вопрос"
                                                  << "" << true;
    }
    void names() {
        QFETCH(QString, name);
        QFETCH(QString, problem);
        QFETCH(bool, taken);
        const QStringList catalogue{"Seven Cards Ellipse", "My own spread", "Вопрос"};
        // A pack that shows the ellipse spread under a name of its own.
        QStringList lines = InterfaceTexts::builtIn();
        lines[int(Text::BuiltInSpreadFirst)] = QStringLiteral("Ellipse of Seven");
        const InterfaceTexts pack(lines);
        QCOMPARE(SpreadEditor::nameProblem(name, pack), problem);
        QCOMPARE(SpreadEditor::nameTaken(name, catalogue, pack), taken);
    }

    // Saving a new spread: Cancel in the name dialog, a refused name and a declined overwrite
    // keep the editor open and write nothing; OK on "Overwrite?" writes.
    void savingANewSpread() {
        const QStringList catalogue{"Seven Cards Ellipse", "Taken"};
        QVERIFY(writeTextLines(spreadFile("Taken"), {"1", "0,0,old"}));
        SpreadEditor e = explained(2);
        ScriptedAnswers answers;
        answers.names = {QString(), QStringLiteral("a/b"), QStringLiteral("  "),
                         QStringLiteral("TAKEN"), QStringLiteral(" TAKEN ")};
        answers.overwrite = {false, true};
        for (int i = 0; i < 4; ++i)
            QVERIFY(!e.Save(answers, texts, catalogue, folders));
        QCOMPARE(readTextLines(spreadFile("Taken"), TextLimit::SpreadFile).value_or({}),
                 QStringList({"1", "0,0,old"}));
        QVERIFY(e.Save(answers, texts, catalogue, folders));
        QCOMPARE(answers.messages,
                 (QStringList{"A spread name cannot contain the characters /\\\"*?:<>|",
                              "Please enter a name for the spread."}));
        QCOMPARE(answers.questions.size(), 2);
        QCOMPARE(answers.questions[0], "A spread named 'TAKEN' already exists. Replace it?");
        QCOMPARE(e.sprname, QStringLiteral("TAKEN"));
        // The file is written under the name as typed, without the blanks around it.
        const QFileInfo written(spreadFile("TAKEN"));
        QVERIFY(written.exists());
        QCOMPARE(readTextLines(written.filePath(), TextLimit::SpreadFile).value_or({}),
                 QStringList({"2", "100,20,a", "124,44,b"}));
        QFile::remove(written.filePath());
    }

    // An unchanged spread is written with the numbers it was read with, whatever the window
    // (the table enlarges and centres it in wide windows and shrinks it in narrow ones); a
    // position dragged by some pixels moves by those pixels undone by the same scale.
    void writtenCoordinates_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QPoint>("shown");   // where the table shows the position at X 600
        QTest::addColumn<QPoint>("dragged"); // its file coordinates after a drag by (30, 15)
        QTest::newRow("1024") << 1024 << QPoint(684, 230) << QPoint(630, 245);
        QTest::newRow("1280, enlarged and fitted") << 1280 << QPoint(835, 318) << QPoint(622, 241);
        QTest::newRow("700, fitted") << 700 << QPoint(455, 170) << QPoint(641, 251);
    }
    void writtenCoordinates() {
        QFETCH(int, width);
        QFETCH(QPoint, shown);
        QFETCH(QPoint, dragged);
        SpreadEditor e;
        QVERIFY(e.load(folders, "English", "Seven Cards Ellipse", width, 87));
        QCOMPARE(e.place(3), shown);
        QCOMPARE(e.activeim, 4);
        QCOMPARE(labels(e), (QStringList{"S1. ", "1. ", "2. ", "3. ", "4. "}));
        // A press without a move changes nothing either.
        e.moveTo(2, e.place(2));
        QCOMPARE(e.fileLines(), builtInLines);
        e.moveTo(3, shown + QPoint(30, 15));
        QStringList expected = builtInLines;
        expected[4] = QStringLiteral("%1,%2,Future").arg(dragged.x()).arg(dragged.y());
        QCOMPARE(e.fileLines(), expected);
    }

    // A new spread drawn in a wide window is stored at the size the table shows it: the table
    // enlarges file coordinates by 1.5 there.
    void newSpreadInAWideWindow() {
        SpreadEditor e;
        e.startNew(1280);
        e.add();
        e.setExplanation(0, "x", false);
        e.moveTo(0, QPoint(301, 450));
        QCOMPARE(e.fileLines(), (QStringList{"1", "201,300,x"}));
    }

    // Significators stay first: a position that becomes one moves before the regular ones with
    // its place and explanation, and the active mark goes with it.
    void significatorsStayFirst() {
        SpreadEditor e;
        QVERIFY(e.load(folders, "English", "Seven Cards Ellipse", 1024, 87));
        const QPoint nowPlace = e.place(2);
        e.MakeActive(2);
        e.setExplanation(2, "Now", true);
        QCOMPARE(e.spp.significators(), 2);
        QCOMPARE(explanations(e), (QStringList{"You", "Now", "Past", "Future", "Outcome"}));
        QCOMPARE(labels(e), (QStringList{"S1. ", "S2. ", "1. ", "2. ", "3. "}));
        QCOMPARE(e.activeim, 1);
        QCOMPARE(e.place(1), nowPlace);
        // The moved positions keep their file coordinates.
        QCOMPARE(e.fileLines(), (QStringList{"5", "S,300,40,You", "S,300,230,Now", "0,230,Past",
                                             "600,230,Future", "301,421,Outcome"}));
        // Clearing the first significator's mark moves it behind the other.
        e.MakeActive(0);
        e.setExplanation(0, "You", false);
        QCOMPARE(explanations(e), (QStringList{"Now", "You", "Past", "Future", "Outcome"}));
        QCOMPARE(e.spp.significators(), 1);
        QCOMPARE(e.activeim, 1);
        // Deleting a significator counts it out.
        e.MakeActive(0);
        QVERIFY(e.deleteActive());
        QCOMPARE(e.spp.significators(), 0);
        QCOMPARE(labels(e).first(), QStringLiteral("1. "));
    }

    // A spread that cannot be written keeps the editor open with everything in it.
    void failedWriteKeepsTheWork() {
        QTemporaryDir bare; // no Spreads folder
        SpreadEditor e = explained(2);
        ScriptedAnswers answers;
        answers.names = {QStringLiteral("Mine")};
        QVERIFY(!e.Save(answers, texts, {}, ProgramFolders(bare.path())));
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY(answers.messages[0].startsWith("Could not write in a file.\n" +
                                               bare.filePath("Spreads/Mine.spread")));
        QCOMPARE(explanations(e), (QStringList{"a", "b"}));
        // An edited spread goes to the common folder even when it was read from the language's.
        SpreadEditor edited;
        QVERIFY(edited.load(folders, "English", "Seven Cards Ellipse", 1280, 87));
        QVERIFY(edited.Save(answers, texts, {}, folders));
        QCOMPARE(
            readTextLines(spreadFile("Seven Cards Ellipse"), TextLimit::SpreadFile).value_or({}),
            builtInLines);
        QFile::remove(spreadFile("Seven Cards Ellipse"));
    }

    // A damaged file: what was read is shown where the file puts it and saved as it is shown.
    void damagedFile() {
        QVERIFY(writeTextLines(spreadFile("Broken"), {"3", "S,700,40,one", "800,50,two", "x"}));
        SpreadEditor e;
        QVERIFY(!e.load(folders, "English", "Broken", 1280, 87));
        QCOMPARE(e.count(), 3);
        QCOMPARE(e.place(1), QPoint(800, 50));
        QCOMPARE(e.place(2), QPoint(100, 20));
        QCOMPARE(e.activeim, 2);
        e.setExplanation(2, "three", false);
        QCOMPARE(e.fileLines(), (QStringList{"3", "S,700,40,one", "800,50,two", "100,20,three"}));
        SpreadEditor missing;
        QVERIFY(!missing.load(folders, "English", "Nowhere", 1024, 87));
        QCOMPARE(missing.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSpreadEditor)
#include "tst_spreadeditor.moc"
