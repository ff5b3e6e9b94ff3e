#include "TestSupport.h"
#include "ui/app/TableCanvas.h"
#include "ui/app/TableFrm.h"

#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace ui;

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
