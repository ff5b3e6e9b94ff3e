#include "TestSupport.h"
#include "core/app/Pacer.h"
#include "platform/ShellOpener.h"
#include "ui/app/TableCanvas.h"
#include "ui/app/TableFrm.h"
#include "ui/meanings/SeCard.h"
#include "ui/spreads/PositionImage.h"
#include "ui/spreads/SelectSp.h"

#include <QApplication>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace ui;

// Records what the program hands to the desktop.
struct RecordingOpener : platform::ShellOpener {
    bool handler = true;
    QStringList opened;
    bool openFile(const QString& path) override {
        opened << path;
        return true;
    }
    bool openUrl(const QString& url) override {
        opened << url;
        return true;
    }
    void askHandlerFor(const QString&, QObject*, std::function<void(bool)> answer) override {
        answer(handler);
    }
};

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
        testsupport::writeLines(dir.filePath("Langs/English/List.lng"),
                                testsupport::numberedTexts());
        testsupport::writeLines(dir.filePath("Langs/English/Cards.lng"),
                                testsupport::numberedTitles());
        testsupport::writeFile(dir.filePath("Spreads/English/Querent.spread"),
                               "3\nS,0,0,you\n100,0,first\n200,0,second\n");
        testsupport::writeFile(dir.filePath("Spreads/Other.spread"), "1\n0,0,x\n");
        for (int n : {46, 47})
            testsupport::writeFile(dir.filePath(QStringLiteral("Pics/Velloran/%1.jpg").arg(n)),
                                   testsupport::jpegBytes(100, 170));
    }

    // Start a reading from the menu, pick the spread and the significator in the real dialogs.
    void spreadWithSignificatorThroughTheDialogs() {
        TForm1::Options o = options();
        o.pacer = std::make_shared<core::ImmediatePacer>();
        TForm1 w(o);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        bool sawSpreads = false;
        bool sawCards = false;
        // The card dialog opens once the spread dialog has closed.
        std::function<void()> answerCards = [&] {
            auto* cards = qobject_cast<TForm11*>(QApplication::activeModalWidget());
            if (!cards) {
                QTimer::singleShot(5, answerCards);
                return;
            }
            QCOMPARE(cards->windowTitle(), QStringLiteral("T80"));
            QVERIFY(cards->RadioGroup1->isHidden());
            QCOMPARE(cards->ListBox1->count(), 38);
            QCOMPARE(cards->ListBox1->item(26)->text(), QStringLiteral("L56")); // card 46
            cards->ListBox1->setCurrentRow(26);
            QVERIFY(cards->Image1->isVisible());
            sawCards = true;
            QTest::mouseClick(cards->Button1, Qt::LeftButton);
        };
        QTimer::singleShot(0, [&] {
            auto* spreads = qobject_cast<TForm2*>(QApplication::activeModalWidget());
            QVERIFY(spreads);
            QCOMPARE(spreads->windowTitle(), QStringLiteral("T31"));
            QCOMPARE(spreads->ListBox1->count(), 2);
            QVERIFY(!spreads->Button1->isEnabled());
            QCOMPARE(spreads->ListBox1->item(1)->text(), QStringLiteral("Querent"));
            spreads->ListBox1->setCurrentRow(1);
            QVERIFY(spreads->Button1->isEnabled());
            sawSpreads = true;
            QTimer::singleShot(5, answerCards);
            QTest::mouseClick(spreads->Button1, Qt::LeftButton);
        });
        w.SelectlayoutF12->trigger();
        QVERIFY(sawSpreads && sawCards);
        auto& st = w.state();
        QCOMPARE(st.sprName, QStringLiteral("Querent"));
        QCOMPARE(st.spp.CdCard[0], 46);
        QCOMPARE(st.CurQuer, 46);
        QVERIFY(w.SpeedButton1->isVisible() && w.SpeedButton2->isVisible());
        QVERIFY(w.crdbmp[0] && w.crdbmp[2] && !w.crdbmp[3]);
        QCOMPARE(w.crdbmp[1]->toolTip(), QStringLiteral("1. first"));
        QCOMPARE(w.crdbmp[0]->toolTip(), QStringLiteral("you"));
        // The significator lies face up with its picture.
        const QImage face = w.crdbmp[0]->pixmap().toImage();
        QVERIFY(!face.isNull());
        QVERIFY(face.pixelColor(5, 5).red() > 200);
    }

    void menusShowThePacksTexts() {
        TForm1 w(options());
        QCOMPARE(w.Menu1->title(), QStringLiteral("T2"));
        QCOMPARE(w.SelectlayoutF11->text(), QStringLiteral("T9"));
        QCOMPARE(w.CutDeck1->text(), QStringLiteral("T137"));
        QCOMPARE(w.Language1->text(), QStringLiteral("T130"));
        QCOMPARE(w.SpeedButton3->text(), QStringLiteral("T64"));
        QCOMPARE(w.Selectdesk1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        QVERIFY(w.CutDeck1->isChecked());
        QVERIFY(w.Cutdeckin3piles1->isEnabled());
        QCOMPARE(w.state().CdTitle[8], QStringLiteral("L9"));
        QCOMPARE(w.state().nc, 78);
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
            QTimer::singleShot(0, [] {
                auto* dlg = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
                QVERIFY(dlg);
                dlg->setCurrentColor(QColor(0, 0, 200));
                dlg->accept();
            });
            w.Backgroundcolor1Click();
            QCOMPARE(w.state().backcolor, 200 * 65536);
            QCOMPARE(w.Label4->palette().color(QPalette::WindowText), QColor(0x77, 0x77, 0x77));
            const QImage table = w.canvas()->grab().toImage();
            QCOMPARE(table.pixelColor(5, 5), QColor(0, 0, 200));
            w.Defaultbackground1Click();
            QCOMPARE(w.canvas()->grab().toImage().pixelColor(5, 5), QColor(17, 85, 17));
            QCOMPARE(w.Label4->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
            QTimer::singleShot(0, [] {
                auto* dlg = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
                QVERIFY(dlg);
                dlg->setCurrentColor(QColor(10, 20, 30));
                dlg->accept();
            });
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
        w.Contents1->trigger();
        QCOMPARE(opener->opened, QStringList{dir.path() + "/Langs/English/Tarot.chm"});
    }

    // Nothing beside the program, and a program folder that cannot be written: it still starts,
    // shows its table and closes without harm.
    void startsWithNothingBesideIt() {
        QTemporaryDir empty;
        QFile::setPermissions(empty.path(), QFile::ReadOwner | QFile::ExeOwner);
        TForm1::Options o;
        o.tarotDir = empty.path();
        o.settingsFile = dir.filePath("settings/bare.reg");
        o.screen = QRect(0, 0, 800, 600);
        {
            TForm1 w(o);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCOMPARE(w.Menu1->title(), QString());
            QCOMPARE(w.state().langlist.size(), 126);
            QCOMPARE(w.state().Spreads, QStringList());
            QCOMPARE(w.canvas()->grab().toImage().pixelColor(5, 5), QColor(17, 85, 17));
            w.close();
        }
        QFile::setPermissions(empty.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(QFile::exists(dir.filePath("settings/bare.reg")));
    }

    // Closing the window while the shuffle or the cut is running ends them quietly.
    void closingMidAnimation() {
        for (bool duringCut : {false, true}) {
            auto w = std::make_unique<TForm1>(options());
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            auto& st = w->state();
            w->operations().startReading(QStringLiteral("Other"));
            QTest::qWait(60);
            w->operations().SpeedButton1Click();
            QTest::qWait(80);
            QVERIFY(st.Shuffle);
            if (duringCut) {
                st.cuttingdeck = true;
                w->operations().SpeedButton2Click();
                w->operations().SpeedButton3Click();
                QTest::qWait(100);
                QVERIFY(st.controls.busy);
            }
            w->close();
            QTest::qWait(150); // steps that were waiting must not act on the closed table
            QVERIFY(!st.Shuffle);
            QVERIFY(!st.SpreadReady);
            w.reset();
            QTest::qWait(50);
        }
    }

    void toggleNeedsAReading() {
        TForm1 w(options());
        const QRect before = w.ScrollBox1->geometry();
        w.RemoveDeck1Click();
        QCOMPARE(w.ScrollBox1->geometry(), before);
        QVERIFY(!w.state().toggled);
        w.state().cantoggle = true;
        w.RemoveDeck1Click();
        QCOMPARE(w.ScrollBox1->geometry(), QRect(QPoint(0, 0), w.canvas()->size()));
        w.RemoveDeck1Click();
        QCOMPARE(w.ScrollBox1->geometry(), before);
    }
};

QTEST_MAIN(TestTableForm)
#include "tst_tableform.moc"
