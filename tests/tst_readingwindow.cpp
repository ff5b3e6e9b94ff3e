// Saving and opening a reading in the real window, through the comments window and the file
// dialogs.
#include "ModalScript.h"
#include "ReadingForTests.h"
#include "SteppingPacer.h"
#include "TestSupport.h"
#include "core/app/Pacer.h"
#include "core/util/TextFiles.h"
#include "ui/app/TableFrm.h"
#include "ui/app/TableScreen.h"
#include "ui/output/CommForm.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace ui;
using testsupport::answerFile;
using testsupport::ModalScript;

// Drives the main table window TForm1 through its real menu actions, while a ModalScript answers
// each modal dialog by its class name, in order, and records the names it met in `seen`.
// initTestCase fills a temporary folder with a numbered English pack, a three-position spread and
// 78 pictures, and every window here uses that folder through options(). One test saves a finished
// reading through the comments window and the file dialog, then opens it over a different table
// and checks cards, menu check marks and the comments window. Another checks that the extension is
// added to dotted names and that replacing a file is asked first. The data-driven test opens
// readings given at start.
class TestReadingWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // The table on a 1024 × 768 screen in the test's program folder.
    TForm1::Options options(std::shared_ptr<core::Pacer> pacer) const {
        // Each call builds fresh options pointing into the temporary folder; callers may still
        // change fields afterwards, as the command-line test does with settingsFile.
        TForm1::Options o;
        o.tarotDir = dir.path();
        o.settingsFile = dir.filePath("settings/Tarot.reg");
        o.screen = QRect(0, 0, 1024, 768);
        o.pacer = std::move(pacer);
        return o;
    }

private slots:
    void initTestCase() {
        testsupport::writeNumberedEnglishPack(dir.path());
        testsupport::writeFile(dir.filePath("Spreads/English/Three.spread"),
                               "3\n0,0,past\n100,0,present\n200,0,future\n");
        // One picture for each of the 78 cards, named 0.jpg through 77.jpg, all with the same
        // bytes.
        for (int n = 0; n < 78; ++n)
            testsupport::writeFile(dir.filePath(QStringLiteral("Pics/Velloran/%1.jpg").arg(n)),
                                   testsupport::jpegBytes(20, 34));
    }

    void saveAndReopenThroughTheDialogs() {
        // The stepping pacer is kept as a shared pointer so the test can call run itself; run(3)
        // lets the shuffle go three steps before stop.
        auto pacer = std::make_shared<SteppingPacer>();
        TForm1::Options o = options(pacer);
        // A fixed seed keeps the shuffle, and so the laid cards, the same on every run.
        o.randomSeed = 3;
        TForm1 w(o);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto& st = w.state();
        auto& ops = w.operations();
        st.cuttingdeck = false;
        // Turning UseReversed on here lets the reopened reading be checked for bringing its check
        // mark back.
        st.UseReversed = true;

        // A finished reading.
        ops.startReading(QStringLiteral("Three"));
        ops.shuffle();
        pacer->run(3);
        ops.stop();
        pacer->run();
        // Each round lays the card in the next row slot, counting from 10, and clicks the position
        // that CurrentCard named before laying; the loop ends once CurrentCard reaches 3, the
        // spread's position count, so slots 10, 11 and 12 fill positions 0, 1 and 2.
        for (int slot = 10; readingOf(st).CurrentCard < 3; ++slot) {
            const int position = readingOf(st).CurrentCard;
            ops.layFromRow(slot);
            ops.clickPosition(position);
        }
        // A copy of the laid cards, compared with what Open brings back.
        const std::vector<core::LaidCard> laid = readingOf(st).spp.laid;

        // The steps must come in this order: the comments window first, then the save dialog.
        ModalScript script;
        QString commentCaption, offered;
        script.steps.push_back({"ui::TForm9", [&](QWidget* m) {
                                    auto* comments = static_cast<TForm9*>(m);
                                    commentCaption = comments->windowTitle();
                                    QTest::keyClicks(comments->Memo1, "Asked at dawn");
                                    QTest::keyClick(comments->Memo1, Qt::Key_Return);
                                    // The second line starts with two spaces; the file keeps them,
                                    // but the comments window shown after opening has them
                                    // stripped.
                                    QTest::keyClicks(comments->Memo1, "  and again at dusk");
                                    QTest::mouseClick(comments->Button1, Qt::LeftButton);
                                }});
        const QString path = dir.filePath("Saved/dawn.reading");
        script.steps.push_back({"QFileDialog", [&](QWidget* m) {
                                    auto* files = static_cast<QFileDialog*>(m);
                                    // The first selected file is the name the dialog proposes;
                                    // value(0) gives an empty string if there is none.
                                    offered = files->selectedFiles().value(0);
                                    answerFile(m, path);
                                }});
        w.action(ui::Command::Save)->trigger();
        QCOMPARE(script.seen, (QStringList{"ui::TForm9", "QFileDialog"}));
        QCOMPARE(commentCaption, QStringLiteral("T112"));
        QVERIFY(offered.startsWith(dir.filePath("Saved/")));
        QVERIFY2(QFileInfo(offered).fileName().contains(QStringLiteral(" - Three")),
                 qPrintable(offered));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        // After the UTF-8 byte order mark, each line ends in CR LF: the 3, the spread name, the
        // picture set, then a line whose first number, 78, is the count of card lines that follow.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"
                                 "3\r\nThree\r\nVelloran\r\n78,0,1,0,0\r\n"));
        // The comments close the file, line by line, with their leading spaces kept.
        QVERIFY(bytes.endsWith("\r\nAsked at dawn\r\n  and again at dusk\r\n"));

        // Something else on the table, with the Major Arcana on; then the reading comes back.
        w.action(ui::Command::MajorOnly)->trigger();
        QVERIFY(w.action(ui::Command::MajorOnly)->isChecked());
        ops.startReading(QStringLiteral("Three"));
        QVERIFY(!core::rowDealt(readingOf(st).phase));
        script.seen.clear();
        // Opening asks only for the file; no comments window comes before it.
        script.steps.push_back({"QFileDialog", [&](QWidget* m) { answerFile(m, path); }});
        w.action(ui::Command::Open)->trigger();
        QCOMPARE(script.seen, QStringList{"QFileDialog"});
        QVERIFY(core::rowDealt(readingOf(st).phase));
        QCOMPARE(readingOf(st).CurrentCard, 3);
        QVERIFY(readingOf(st).spp.laid == laid);
        QVERIFY(!w.action(ui::Command::MajorOnly)->isChecked());
        QVERIFY(w.action(ui::Command::UseReversed)->isChecked());
        QCOMPARE(w.screen().Label2->text(), QStringLiteral("T116"));
        // After opening, the standing comments window shows the loaded comments, with Button2
        // hidden.
        QVERIFY(w.screen().commfo->isVisible());
        QCOMPARE(w.screen().commfo->Memo1->toPlainText(),
                 QStringLiteral("Asked at dawn\nand again at dusk\n"));
        QVERIFY(w.screen().commfo->Button2->isHidden());
        // OK puts the standing comments window away.
        QTest::mouseClick(w.screen().commfo->Button1, Qt::LeftButton);
        QVERIFY(!w.screen().commfo->isVisible());
    }

    // A name with the date's dots in it, as the one offered in most languages ("31.12.2024 -
    // Three"), still gets the extension, so the reading is listed by Open and opens with a double
    // click. A file already there under that name is replaced only when the user says so.
    void aNameWithDotsGetsTheExtension() {
        auto pacer = std::make_shared<SteppingPacer>();
        TForm1 w(options(pacer));
        auto& st = w.state();
        st.cuttingdeck = false;
        w.operations().startReading(QStringLiteral("Three"));
        w.operations().shuffle();
        pacer->run(3);
        w.operations().stop();
        pacer->run();
        // Here laying from the row alone advances CurrentCard, so no position is clicked.
        for (int slot = 0; readingOf(st).CurrentCard < 3; ++slot)
            w.operations().layFromRow(slot);
        QVERIFY(core::rowDealt(readingOf(st).phase));

        const QString dotted = dir.filePath("Saved/31.12.2024 - Three");
        // Each call builds its own script: accept the comments window, then answer the dotted
        // name; when a replace handler is given, it answers the overwrite question, and a
        // following file dialog is cancelled. It returns the dialog names seen.
        const auto save = [&](const std::function<void(QWidget*)>& replace) {
            ModalScript script;
            script.steps.push_back(
                {"ui::TForm9", [](QWidget* m) { static_cast<QDialog*>(m)->accept(); }});
            script.steps.push_back({"QFileDialog", [&](QWidget* m) { answerFile(m, dotted); }});
            if (replace) {
                script.steps.push_back({"QMessageBox", replace});
                // Refused: the file dialog comes back, and is cancelled.
                script.steps.push_back(
                    {"QFileDialog", [](QWidget* m) { static_cast<QDialog*>(m)->reject(); }});
            }
            w.action(ui::Command::Save)->trigger();
            return script.seen;
        };
        // No file exists yet, so no question is asked.
        save(nullptr);
        const QString path = dotted + ".reading";
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        // Nothing is written under the bare dotted name.
        QVERIFY(!QFileInfo::exists(dotted));

        // Overwriting the saved reading with a marker makes a refused replacement visible.
        testsupport::writeFile(path, "kept");
        QString question;
        save([&](QWidget* m) {
            auto* box = static_cast<QMessageBox*>(m);
            question = box->windowTitle() + u'|' + box->text();
            // The button labelled T1 refuses the replacement.
            for (QAbstractButton* b : box->buttons())
                if (b->text() == "T1") b->click();
        });
        // The question's title and text are joined with a bar; the text is followed by the path in
        // native separators.
        QCOMPARE(question, "T193|T206\n" + QDir::toNativeSeparators(path));
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept"));
        kept.close();

        // Saying OK replaces it; a name typed with the extension in capitals keeps it.
        save([](QWidget* m) {
            for (QAbstractButton* b : static_cast<QMessageBox*>(m)->buttons())
                if (b->text() == "T0") b->click();
        });
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The marker is gone, and a real reading starts the file again.
        QVERIFY(kept.readAll().startsWith("\xEF\xBB\xBF"
                                          "3\r\nThree"));
        // An extension already there in capitals counts as present and is not added again.
        QCOMPARE(core::withExtension("a/b.READING", "reading"), QStringLiteral("a/b.READING"));
    }

    // A reading given on the command line (a double click in the file manager) is on the table
    // once the window is up; a missing or damaged one gets the usual message and the program
    // carries on with an empty table.
    // The menu's check marks follow the options the reading brings.
    void readingFromTheCommandLine_data() {
        QTest::addColumn<QByteArray>("content"); // empty: no such file at all
        QTest::addColumn<bool>("laid");
        QTest::addColumn<bool>("majorOnly");
        // Builds a saved reading with the given number of card lines; card 6 alone gets ",1,0" and
        // is expected to be laid second and reversed. With 22 card lines, MajorOnly is expected to
        // come on.
        const auto reading = [](int cards) {
            QByteArray bytes = "\xEF\xBB\xBF"
                               "3\r\nThree\r\nVelloran\r\n" +
                               QByteArray::number(cards) + ",0,1,0,0\r\n";
            for (int n = 0; n < cards; ++n)
                bytes += QByteArray::number(n) + (n == 6 ? ",1,0\r\n" : ",0,1\r\n");
            return bytes + "5,0\r\n6,0\r\n7,0\r\n";
        };
        QTest::newRow("a saved reading") << reading(78) << true << false;
        QTest::newRow("Major Arcana only") << reading(22) << true << true;
        QTest::newRow("missing") << QByteArray() << false << false;
        // Stops after the spread name.
        QTest::newRow("damaged") << QByteArray("3\r\nThree\r\n") << false << false;
    }
    void readingFromTheCommandLine() {
        QFETCH(QByteArray, content);
        QFETCH(bool, laid);
        QFETCH(bool, majorOnly);
        const QString path = dir.filePath("Saved/given.reading");
        // All rows share one path, so any file left by an earlier row is removed first; the
        // missing row then truly has no file.
        QFile::remove(path);
        if (!content.isEmpty()) testsupport::writeFile(path, content);
        TForm1::Options o = options(std::make_shared<core::ImmediatePacer>());
        // A settings file of its own keeps the menu state left by other tests from carrying in.
        o.settingsFile = dir.filePath("settings/given.reg");
        o.openAtStart = path;
        // It has no steps; only its record of seen dialogs is read.
        ModalScript script;
        TForm1 w(o);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The reading is opened after the window is up, so the test waits until either the row is
        // dealt or some dialog has appeared.
        QTRY_VERIFY(core::rowDealt(readingOf(w.state()).phase) || !script.seen.isEmpty());
        QCOMPARE(core::rowDealt(readingOf(w.state()).phase), laid);
        if (laid) {
            QCOMPARE(readingOf(w.state()).CurrentCard, 3);
            QCOMPARE(readingOf(w.state()).spp.laid[1].card, 6);
            QVERIFY(readingOf(w.state()).spp.laid[1].reversed);
            QVERIFY(script.seen.isEmpty());
            QCOMPARE(w.state().MajorOnly, majorOnly);
            QCOMPARE(w.action(ui::Command::MajorOnly)->isChecked(), majorOnly);
            QVERIFY(w.action(ui::Command::UseReversed)->isChecked());
        } else {
            QCOMPARE(script.seen.size(), 1);
            // The message starts with the key T191 and a newline.
            QVERIFY(script.seen[0].startsWith("T191\n")); // and below it, what is wrong
        }
    }
};

// QTEST_MAIN creates the QApplication and runs the private slots; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestReadingWindow)
#include "tst_readingwindow.moc"
