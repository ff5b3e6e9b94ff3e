#include "ReadingForTests.h"
#include "RecordingOpener.h"
#include "SteppingPacer.h"
#include "TestSupport.h"
#include "core/app/Pacer.h"
#include "core/app/TableKeys.h"
#include "platform/ShellOpener.h"
#include "ui/app/SessionEnd.h"
#include "ui/app/TableButton.h"
#include "ui/app/TableCanvas.h"
#include "ui/app/TableFrm.h"
#include "ui/app/TableScreen.h"
#include "ui/common/ListChoiceDialog.h"
#include "ui/meanings/SeCard.h"
#include "ui/meanings/ShowForm.h"
#include "ui/spreads/PositionImage.h"
#include "ui/spreads/SelectSp.h"
#include "ui/spreads/SpreadAreaWidget.h"

#include <QApplication>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

using namespace ui;

// Closes every message box that comes up until stopped, keeping their texts; a message box left
// open would keep a test waiting for ever.
struct MessageCatcher {
    QStringList texts;
    QTimer timer;
    MessageCatcher() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        timer.start(5);
    }
};

// Picks a colour in the colour dialog; anything else that is open is closed.
void answerColour(const QColor& colour) {
    QWidget* open = QApplication::activeModalWidget();
    if (auto* dlg = qobject_cast<QColorDialog*>(open)) {
        dlg->setCurrentColor(colour);
        dlg->accept();
    } else if (auto* other = qobject_cast<QDialog*>(open)) {
        other->reject();
    }
}

class TestTableForm : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    TForm1::Options options() const {
        TForm1::Options o;
        o.tarotDir = dir.path();
        o.settingsFile = dir.filePath("settings/Tarot.reg");
        o.screen = QRect(0, 0, 1024, 768);
        return o;
    }

private slots:
    void initTestCase() {
        testsupport::writeNumberedEnglishPack(dir.path());
        testsupport::writeFile(dir.filePath("Spreads/English/Querent.spread"),
                               "3\nS,0,0,you\n100,0,first\n200,0,second\n");
        testsupport::writeFile(dir.filePath("Spreads/Other.spread"), "1\n0,0,x\n");
        for (int n : {46, 47})
            testsupport::writeFile(dir.filePath(QStringLiteral("Pics/Velloran/%1.jpg").arg(n)),
                                   testsupport::jpegBytes(100, 170));
    }

    // Start a reading from the menu, pick the spread and the significator in the real dialogs.
    // The dialogs are answered from timers that only look and click, so a dialog that is not as
    // expected is still closed and the checks below report it.
    void spreadWithSignificatorThroughTheDialogs() {
        TForm1::Options o = options();
        o.pacer = std::make_shared<core::ImmediatePacer>();
        TForm1 w(o);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        struct Seen {
            QString title;
            int count = -1;
            QString entry;
            bool okEnabled = false;
            bool optionsHidden = false;
            bool preview = false;
        } spreads, cards;
        // The card dialog opens once the spread dialog has closed.
        std::function<void()> answerCards = [&] {
            auto* dialog = QApplication::activeModalWidget();
            auto* c = qobject_cast<TForm11*>(dialog);
            if (!c) {
                if (dialog)
                    qobject_cast<QDialog*>(dialog)->reject();
                else
                    QTimer::singleShot(5, answerCards);
                return;
            }
            cards.title = c->windowTitle();
            cards.optionsHidden = c->RadioGroup1->isHidden();
            cards.count = c->ListBox1->count();
            cards.entry = c->ListBox1->item(26) ? c->ListBox1->item(26)->text() : QString();
            c->ListBox1->setCurrentRow(26); // card 46
            cards.preview = c->Image1->isVisible();
            QTest::mouseClick(c->Button1, Qt::LeftButton);
        };
        QTimer::singleShot(0, [&] {
            auto* dialog = QApplication::activeModalWidget();
            auto* d = qobject_cast<TForm2*>(dialog);
            if (!d) {
                if (dialog) qobject_cast<QDialog*>(dialog)->reject();
                return;
            }
            spreads.title = d->windowTitle();
            spreads.count = d->ListBox1->count();
            spreads.okEnabled = d->Button1->isEnabled();
            spreads.entry = d->ListBox1->item(1) ? d->ListBox1->item(1)->text() : QString();
            d->ListBox1->setCurrentRow(1);
            QTimer::singleShot(5, answerCards);
            QTest::mouseClick(d->Button1, Qt::LeftButton);
        });
        w.action(ui::Command::Start)->trigger();
        QCOMPARE(spreads.title, QStringLiteral("T31"));
        QCOMPARE(spreads.count, 2);
        QVERIFY(!spreads.okEnabled);
        QCOMPARE(spreads.entry, QStringLiteral("Querent"));
        QCOMPARE(cards.title, QStringLiteral("T80"));
        QVERIFY(cards.optionsHidden);
        QCOMPARE(cards.count, 38);
        QCOMPARE(cards.entry, QStringLiteral("L56"));
        QVERIFY(cards.preview);
        auto& st = w.state();
        QCOMPARE(readingOf(st).sprName, QStringLiteral("Querent"));
        QCOMPARE(readingOf(st).spp.laid[0].card, 46);
        QCOMPARE(st.CurQuer, 46);
        QVERIFY(w.screen().SpeedButton1->isVisible() && w.screen().SpeedButton2->isVisible());
        const auto& crdbmp = w.screen().ScrollBox1->crdbmp;
        QVERIFY(crdbmp[0] && crdbmp[2] && !crdbmp[3]);
        QCOMPARE(crdbmp[1]->toolTip(), QStringLiteral("1. first"));
        QCOMPARE(crdbmp[0]->toolTip(), QStringLiteral("you"));
        // The significator lies face up with its picture.
        const QImage face = crdbmp[0]->pixmap().toImage();
        QVERIFY(!face.isNull());
        QVERIFY(face.pixelColor(5, 5).red() > 200);
    }

    // Options > Language without a restart: the catalogue of the new language, the reading on the
    // table under its words, the menus, and Qt's own buttons; back to English, Qt's English.
    void languageChangeThroughTheMenu() {
        QTemporaryDir two;
        testsupport::writeNumberedEnglishPack(two.path());
        testsupport::writeLines(two.filePath("Langs/Russian/List.lng"),
                                testsupport::numberedTexts("R"));
        testsupport::writeFile(two.filePath("Spreads/English/Pair.spread"),
                               "2\n0,0,first\n100,0,second\n");
        testsupport::writeFile(two.filePath("Spreads/Russian/Pair.spread"),
                               QStringLiteral("2\n0,0,первая\n100,0,вторая\n").toUtf8());
        testsupport::writeFile(two.filePath("Spreads/Russian/Только здесь.spread"), "1\n0,0,x\n");
        TForm1::Options o = options();
        o.tarotDir = two.path();
        o.settingsFile = two.filePath("Tarot.reg");
        TForm1 w(o);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto& st = w.state();
        st.cuttingdeck = false;
        w.operations().startReading("Pair");
        w.operations().shuffle();
        w.operations().stop();
        QTRY_VERIFY(core::rowDealt(readingOf(st).phase));
        QCOMPARE(w.screen().Label2->text(), QStringLiteral("T66\r\nfirst"));

        const auto choose = [&](const QString& shown) {
            QTimer::singleShot(0, [shown] {
                auto* open = QApplication::activeModalWidget();
                if (auto* dialog = qobject_cast<ListChoiceDialog*>(open)) {
                    const auto items = dialog->ListBox1->findItems(shown, Qt::MatchExactly);
                    if (!items.isEmpty()) dialog->ListBox1->setCurrentItem(items.first());
                    dialog->Button1->click();
                } else if (auto* other = qobject_cast<QDialog*>(open)) {
                    other->reject();
                }
            });
            w.action(ui::Command::Language)->trigger();
        };
        choose(QStringLiteral("Русский"));
        QCOMPARE(st.langu, QStringLiteral("Russian"));
        QCOMPARE(st.spreads(), (QStringList{"Pair", "Только здесь"}));
        QCOMPARE(w.menu(ui::Menu::Readings)->title(), QStringLiteral("R2"));
        QCOMPARE(w.screen().Label1->text(), QStringLiteral("Pair"));
        QCOMPARE(w.screen().Label2->text(), QStringLiteral("R66\r\nпервая"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));

        choose(QStringLiteral("English"));
        QCOMPARE(st.spreads(), QStringList{"Pair"});
        QCOMPARE(w.screen().Label2->text(), QStringLiteral("T66\r\nfirst"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        w.close();
    }

    void menusShowThePacksTexts() {
        TForm1 w(options());
        QCOMPARE(w.menu(ui::Menu::Readings)->title(), QStringLiteral("T2"));
        QCOMPARE(w.action(ui::Command::StartReading)->text(), QStringLiteral("T9"));
        QCOMPARE(w.action(ui::Command::CutDeck)->text(), QStringLiteral("T137"));
        QCOMPARE(w.action(ui::Command::Language)->text(), QStringLiteral("T130"));
        QCOMPARE(w.screen().SpeedButton3->text(), QStringLiteral("T64"));
        QCOMPARE(w.action(ui::Command::SelectDeck)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        QVERIFY(w.action(ui::Command::CutDeck)->isChecked());
        QVERIFY(w.action(ui::Command::CutIn3Piles)->isEnabled());
        QCOMPARE(w.state().CdTitle[8], QStringLiteral("L9"));
        QCOMPARE(readingOf(w.state()).nc, 78);
        QVERIFY(QFileInfo(dir.filePath("Saved")).isDir());
    }

    // The colour dialog's choice repaints the table and, for a bluish colour, greys the indicator;
    // closing writes the settings and empties Temp; the next start reads them back.
    void colourSurvivesARestart() {
        testsupport::writeFile(dir.filePath("Temp/old.html"), "x");
        {
            TForm1 w(options());
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QTimer::singleShot(0, [] { answerColour(QColor(0, 0, 200)); });
            w.Backgroundcolor1Click();
            QCOMPARE(w.state().backcolor, 200 * 65536);
            QCOMPARE(w.screen().Label4->palette().color(QPalette::WindowText),
                     QColor(0x77, 0x77, 0x77));
            const QImage table = w.canvas()->grab().toImage();
            QCOMPARE(table.pixelColor(5, 5), QColor(0, 0, 200));
            w.Defaultbackground1Click();
            QCOMPARE(w.canvas()->grab().toImage().pixelColor(5, 5), QColor(17, 85, 17));
            QCOMPARE(w.screen().Label4->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
            QTimer::singleShot(0, [] { answerColour(QColor(10, 20, 30)); });
            w.Backgroundcolor1Click();
            w.close();
        }
        QVERIFY(!QFile::exists(dir.filePath("Temp/old.html")));
        QFile f(dir.filePath("settings/Tarot.reg"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()).count(u'='), 25);

        TForm1 again(options());
        QCOMPARE(again.state().backcolor, 10 + 20 * 256 + 30 * 65536);
    }

    void contentsOpensThePacksHelp() {
        auto opener = std::make_shared<RecordingOpener>();
        TForm1::Options o = options();
        o.opener = opener;
        TForm1 w(o);
        w.action(ui::Command::Contents)->trigger();
        QCOMPARE(opener->opened, QStringList{dir.path() + "/Langs/English/Tarot.chm"});
    }

    // Nothing beside the program, and a program folder that cannot be written: it still starts
    // with the captions built into it, says once that the language pack is damaged, shows its
    // table and closes without harm.
    void startsWithNothingBesideIt() {
        QTemporaryDir empty;
        QFile::setPermissions(empty.path(), QFile::ReadOwner | QFile::ExeOwner);
        TForm1::Options o;
        o.tarotDir = empty.path();
        o.settingsFile = dir.filePath("settings/bare.reg");
        o.screen = QRect(0, 0, 800, 600);
        MessageCatcher messages;
        {
            TForm1 w(o);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QTRY_COMPARE(messages.texts.size(), 1);
            QVERIFY(messages.texts[0].startsWith(QStringLiteral("The language pack is damaged")));
            QCOMPARE(w.menu(ui::Menu::Readings)->title(), QStringLiteral("&Readings"));
            QCOMPARE(w.action(ui::Command::Contents)->text(), QStringLiteral("&Contents"));
            QCOMPARE(w.screen().SpeedButton1->text(), QStringLiteral("Shuffle"));
            QCOMPARE(w.state().spreads(), QStringList());
            QCOMPARE(w.canvas()->grab().toImage().pixelColor(5, 5), QColor(17, 85, 17));
            w.LoadLangu(); // told once only
            QTest::qWait(20);
            QCOMPARE(messages.texts.size(), 1);
            w.close();
        }
        QFile::setPermissions(empty.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(QFile::exists(dir.filePath("settings/bare.reg")));
    }

    // Settings that cannot be written (a folder stands where the file should be) are reported at
    // shut-down with the place they should have gone to.
    void unsavedSettingsAreReported() {
        QTemporaryDir place;
        QDir().mkpath(place.filePath("Tarot.reg"));
        TForm1::Options o = options();
        o.settingsFile = place.filePath("Tarot.reg");
        MessageCatcher messages;
        {
            TForm1 w(o);
            w.close();
        }
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(
            messages.texts[0].startsWith(QStringLiteral("T150\n") + place.filePath("Tarot.reg")),
            qPrintable(messages.texts[0]));
    }

    // Closing the window while the shuffle or the cut is running ends them quietly: the steps
    // still waiting do nothing, before or after the window is gone.
    void closingMidAnimation() {
        for (bool duringCut : {false, true}) {
            auto pacer = std::make_shared<SteppingPacer>();
            TForm1::Options o = options();
            o.pacer = pacer;
            auto w = std::make_unique<TForm1>(o);
            auto& st = w->state();
            w->operations().startReading(QStringLiteral("Other"));
            pacer->run();
            w->operations().shuffle();
            pacer->run(4);
            QVERIFY(readingOf(st).phase == core::TablePhase::Shuffling);
            if (duringCut) {
                st.cuttingdeck = true;
                w->operations().stop();
                w->operations().cutInTheMiddle();
                pacer->run(3);
                QVERIFY(readingOf(st).phase == core::TablePhase::Cutting);
            }
            QVERIFY(!pacer->queue.empty());
            w->close();
            QVERIFY(readingOf(st).phase != core::TablePhase::Shuffling);
            pacer->run(1);
            QVERIFY(!core::rowDealt(readingOf(st).phase));
            w.reset();
            pacer->run();
            QVERIFY(pacer->queue.empty());
        }
    }

    // The shuffle stands still while a message stands over it (nothing runs that nobody can see)
    // and goes on once the message is closed.
    void shuffleWaitsBehindAMessage() {
        TForm1 w(options());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto& st = w.state();
        auto order = [&] {
            QList<int> numbers;
            for (int i = 0; i < readingOf(st).nc; ++i)
                numbers << readingOf(st).crd[i].number;
            return numbers;
        };
        w.operations().startReading(QStringLiteral("Other"));
        w.operations().shuffle();
        const QList<int> first = order();
        QTRY_VERIFY(order() != first); // frames of the shuffle exchange cards
        QList<int> opened, later;
        QTimer::singleShot(0, [&] {
            opened = order();
            QTest::qWait(300); // some fifteen frames' time
            later = order();
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->done(QMessageBox::Ok);
        });
        w.action(ui::Command::DrawAutomatically)
            ->trigger(); // while shuffling, says what it changed
        QVERIFY(!opened.isEmpty());
        QCOMPARE(later, opened);
        QVERIFY(readingOf(st).phase == core::TablePhase::Shuffling);
        QTRY_VERIFY(order() != later);
    }

    // A sideways wheel or a touchpad's tilt has no vertical movement and scrolls nothing; a
    // turn of the wheel scrolls the spread area by 40 pixels.
    void wheelScrollsOnlyUpAndDown() {
        TForm1 w(options());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.screen().ScrollBox1->content()->resize(2000, 3000);
        w.screen().ScrollBox1->show();
        QScrollBar* bar = w.screen().ScrollBox1->verticalScrollBar();
        bar->setValue(200);
        auto wheel = [&](QPoint delta) {
            QWheelEvent e(QPointF(5, 5), w.canvas()->mapToGlobal(QPointF(5, 5)), QPoint(), delta,
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(w.canvas(), &e);
        };
        wheel(QPoint(120, 0));
        QCOMPARE(bar->value(), 200);
        wheel(QPoint(0, -120));
        QCOMPARE(bar->value(), 240);
        wheel(QPoint(0, 120));
        QCOMPARE(bar->value(), 200);
    }

    void toggleNeedsAReading() {
        TForm1 w(options());
        const QRect before = w.screen().ScrollBox1->geometry();
        w.RemoveDeck1Click();
        QCOMPARE(w.screen().ScrollBox1->geometry(), before);
        QVERIFY(!w.state().reading().controls.toggled);
        readingOf(w.state()).controls.cantoggle = true;
        w.RemoveDeck1Click();
        QCOMPARE(w.screen().ScrollBox1->geometry(), QRect(QPoint(0, 0), w.canvas()->size()));
        w.RemoveDeck1Click();
        QCOMPARE(w.screen().ScrollBox1->geometry(), before);
    }

    // A logout, a shutdown or a `kill` (SIGTERM) ends the program as Exit does: the settings
    // changed in this run are kept, the scratch folder is emptied, and nothing is asked.
    void stopRequestSavesAsExitDoes() {
#ifndef Q_OS_UNIX
        QSKIP("only systems with SIGTERM");
#else
        TForm1::Options o = options();
        o.settingsFile = dir.filePath("settings/stopped.reg");
        const QString scratch = dir.filePath("Temp/0.bmp");
        TForm1 w(o);
        endWithTheSession(w);
        w.state().backcolor = 0x00123456;
        testsupport::writeFile(scratch, "picture");
        MessageCatcher messages;
        ::kill(::getpid(), SIGTERM);
        QTRY_VERIFY(QFileInfo::exists(o.settingsFile));
        QFile settings(o.settingsFile);
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().contains("\"backcolor\"=dword:00123456"));
        QVERIFY(!QFileInfo::exists(scratch));
        QVERIFY(messages.texts.isEmpty());
#endif
    }

    // A reading made with the keys through the window: Tab reaches the Shuffle button and Space
    // presses it, the keys then stay where they act (Stop, then the table), the arrows and Enter
    // draw from the row, Tab marks a position and Enter turns it up and opens its meaning; F10
    // opens the first menu and Ctrl+Q is Exit's.
    void keyboardReadingThroughTheWindow() {
        auto pacer = std::make_shared<SteppingPacer>();
        TForm1::Options o = options();
        o.pacer = pacer;
        o.settingsFile = dir.filePath("settings/keys.reg"); // the options as they start
        TForm1 w(o);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto& st = w.state();
        auto& screen = w.screen();
        QCOMPARE(QApplication::focusWidget(), w.canvas());
        st.cuttingdeck = true;
        w.operations().startReading(QStringLiteral("Other"));
        pacer->run();
        const auto key = [&](int k, Qt::KeyboardModifiers held = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), held);
            pacer->run(3);
        };

        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), screen.SpeedButton1);
        key(Qt::Key_Space);
        QCOMPARE(readingOf(st).phase, core::TablePhase::Shuffling);
        QCOMPARE(QApplication::focusWidget(), screen.SpeedButton2); // Space again stops
        key(Qt::Key_Space);
        QCOMPARE(readingOf(st).phase, core::TablePhase::WaitingForCut);
        QCOMPARE(QApplication::focusWidget(), w.canvas()); // Stop is gone: back to the table
        key(Qt::Key_Space);
        pacer->run();
        QVERIFY(core::rowDealt(readingOf(st).phase));

        key(Qt::Key_Right);
        const int cursor = core::shownRowCursor(st);
        QVERIFY(cursor >= 0);
        const int card = readingOf(st).crd[cursor].number;
        key(Qt::Key_Return);
        QCOMPARE(readingOf(st).spp.laid[0].card, card);

        key(Qt::Key_Tab);
        QVERIFY(screen.ScrollBox1->crdbmp[0]->isMarked());
        key(Qt::Key_Return);
        QVERIFY(readingOf(st).spp.laid[0].opened);
        QString opened;
        QTimer::singleShot(0, [&] {
            if (auto* meaning = qobject_cast<TForm4*>(QApplication::activeModalWidget())) {
                opened = meaning->windowTitle();
                meaning->reject();
            }
        });
        key(Qt::Key_Return);
        QCOMPARE(opened, st.CdTitle[card]);
        QCOMPARE(screen.Label2->text(), st.text(core::Text::AllFaceUp));

        QMenuBar* bar = w.menuBar();
        w.activateWindow(); // the headless platform does not give it back when the dialog closes
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_F10);
        QTRY_COMPARE(bar->activeAction(), w.menu(ui::Menu::Readings)->menuAction());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(w.action(ui::Command::Exit)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    }
};

QTEST_MAIN(TestTableForm)
#include "tst_tableform.moc"
