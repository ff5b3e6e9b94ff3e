#include "TestSupport.h"
#include "core/util/TextFiles.h"
#include "ui/app/TableFrm.h"
#include "ui/app/TableScreen.h"
#include "ui/spreads/EditForm.h"
#include "ui/spreads/ExplForm.h"
#include "ui/spreads/SpreadAreaWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace ui;

// Runs `act` on the next modal dialog of type T once it is up. A dialog of another kind is
// closed, so a test never waits for ever; the checks afterwards tell what went wrong.
template <class T> void whenModal(std::function<void(T*)> act, int tries = 200) {
    QTimer::singleShot(5, [act, tries] {
        QWidget* open = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<T*>(open)) {
            act(dialog);
            return;
        }
        if (auto* other = qobject_cast<QDialog*>(open)) other->reject();
        if (tries > 0) whenModal<T>(act, tries - 1);
    });
}

// Types `text` key by key, in any language (QTest::keyClicks knows only ASCII).
void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

class TestSpreadEditorForm : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase() {
        testsupport::writeNumberedEnglishPack(dir.path());
        testsupport::writeFile(dir.filePath("Spreads/Other.spread"), "1\n0,0,x\n");
    }

    // Spreads > Create new...: Add, drag the frame, nudge it with the keys, right-click for its
    // explanation, Save with a name; the file holds the place and the catalogue lists the spread
    // at once. A line break pasted into the explanation or the name becomes a blank, and the name
    // keeps every letter of its language.
    void addDragAndSave() {
        TForm1::Options o;
        o.tarotDir = dir.path();
        o.settingsFile = dir.filePath("settings/Tarot.reg");
        o.screen = QRect(0, 0, 1024, 768);
        TForm1 w(o);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        QString caption, explanationCaption, nameCaption;
        QSize editorSize;
        QPoint dropped, moved;
        bool nameBoxHidden = false;
        whenModal<TForm5>([&](TForm5* editor) {
            caption = editor->windowTitle();
            editorSize = editor->ScrollBox1->size();
            QTest::mouseClick(editor->SpeedButton1, Qt::LeftButton);
            LayoutFrame* frame = editor->frame(0);
            if (!frame) return editor->reject();
            // Grab the frame at (10, 10) and move the mouse twice by (25, 35); the frame follows,
            // so the mouse is at (35, 45) of the frame each time.
            QTest::mousePress(frame, Qt::LeftButton, {}, QPoint(10, 10));
            QTest::mouseMove(frame, QPoint(35, 45));
            QTest::mouseMove(frame, QPoint(35, 45));
            QTest::mouseRelease(frame, Qt::LeftButton, {}, QPoint(10, 10));
            dropped = frame->pos();
            // The arrow keys move the active position on: ten pixels with Shift, else one.
            QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
            QTest::keyClick(editor, Qt::Key_Left);
            QTest::keyClick(editor, Qt::Key_Down);
            moved = frame->pos();
            whenModal<TForm7>([&](TForm7* dialog) {
                explanationCaption = dialog->windowTitle();
                QGuiApplication::clipboard()->setText(QStringLiteral("Where\r\nit lies"));
                dialog->Edit1->paste();
                QTest::mouseClick(dialog->Button1, Qt::LeftButton);
            });
            QTest::mouseClick(frame, Qt::RightButton);
            whenModal<TForm7>([&](TForm7* dialog) {
                nameCaption = dialog->windowTitle();
                nameBoxHidden = dialog->CheckBox1->isHidden();
                typeText(dialog->Edit1, QStringLiteral("Кельтский крест"));
                QGuiApplication::clipboard()->setText(QStringLiteral("\nмой"));
                dialog->Edit1->paste();
                QTest::keyClick(dialog->Edit1, Qt::Key_Return);
            });
            QTest::mouseClick(editor->SpeedButton4, Qt::LeftButton);
        });
        w.action(ui::Command::CreateSpread)->trigger();

        QCOMPARE(caption, QStringLiteral("T33"));
        QCOMPARE(editorSize, w.screen().ScrollBox1->size());
        QCOMPARE(dropped, QPoint(150, 90));
        QCOMPARE(moved, QPoint(159, 91));
        QCOMPARE(explanationCaption, QStringLiteral("T1291"));
        QCOMPARE(nameCaption, QStringLiteral("T131"));
        QVERIFY(nameBoxHidden);
        const QString name = QStringLiteral("Кельтский крест мой");
        QCOMPARE(core::readTextLines(dir.filePath("Spreads/" + name + ".spread"),
                                     core::TextLimit::SpreadFile)
                     .value_or({}),
                 QStringList({"1", "159,91,Where it lies"}));
        QCOMPARE(w.state().spreads(), (QStringList{"Other", name}));
        // The table's status line tells that the spread was saved.
        QVERIFY(w.screen().StatusLine->isVisible());
        QVERIFY(w.screen().StatusLine->text().startsWith(QStringLiteral("T360")));
    }

    // Cancel, Esc or the window's close button with changes not saved ask first: Cancel goes
    // back to the editor, Discard closes it and writes nothing, Save writes and closes. Without
    // changes the editor closes at once.
    void closingAsksBeforeDroppingChanges() {
        testsupport::writeFile(dir.filePath("Spreads/Pair.spread"), "2\n0,0,one\n100,0,two\n");
        const QString file = dir.filePath("Spreads/Pair.spread");
        TForm5::Request r;
        r.createnew = false;
        r.sprname = "Pair";
        r.area = QSize(600, 400);
        r.windowWidth = 1024;
        r.positionSize = QSize(87, 148);
        r.cardWidth = 87;
        r.tableColor = QColor(17, 85, 17);
        r.folders = core::ProgramFolders(dir.path());
        r.language = "English";
        r.texts = core::InterfaceTexts(testsupport::numberedTexts());
        r.catalogue = {"Other", "Pair"};
        const auto answer = [](const QString& button, QStringList* asked) {
            whenModal<QMessageBox>([button, asked](QMessageBox* box) {
                *asked << box->text();
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == button) b->click();
            });
        };

        {
            TForm5 editor(r);
            editor.show();
            QVERIFY(QTest::qWaitForWindowExposed(&editor));
            QTest::keyClick(&editor, Qt::Key_Escape); // nothing changed: no question
            QVERIFY(!editor.isVisible());
            QCOMPARE(editor.result(), int(QDialog::Rejected));
        }
        TForm5 editor(r);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QTest::keyClick(&editor, Qt::Key_Right); // the last position one pixel on
        QStringList asked;
        answer("T1", &asked); // Cancel
        QTest::keyClick(&editor, Qt::Key_Escape);
        QCOMPARE(asked, QStringList{"T359"});
        QVERIFY(editor.isVisible());
        answer("T5", &asked); // Save
        editor.close();
        QCOMPARE(asked.size(), 2);
        QVERIFY(!editor.isVisible());
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(editor.savedName(), QStringLiteral("Pair"));
        QCOMPARE(core::readTextLines(file, core::TextLimit::SpreadFile).value_or({}),
                 QStringList({"2", "0,0,one", "101,0,two"}));

        TForm5 again(r);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QTest::mouseClick(again.SpeedButton1, Qt::LeftButton);
        answer("T204", &asked); // Discard
        QTest::mouseClick(again.SpeedButton5, Qt::LeftButton);
        QCOMPARE(asked.size(), 3);
        QCOMPARE(again.result(), int(QDialog::Rejected));
        QCOMPARE(core::readTextLines(file, core::TextLimit::SpreadFile).value_or({}).size(), 3);
    }
};

QTEST_MAIN(TestSpreadEditorForm)
#include "tst_spreadeditorform.moc"
