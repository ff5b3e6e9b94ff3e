// The enlarged image settings: the sizes it takes, the text panel's grip zones and the
// mock-up window itself.
#include "core/app/ImageSettings.h"
#include "ui/app/PanelCaption.h"
#include "ui/app/Resize.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace ui;

class TestImageSettings : public QObject {
    Q_OBJECT

    static TForm12::Request request() {
        TForm12::Request r;
        r.settings = {QSize(740, 740), QSize(400, 600), QSize(229, 248), false, false};
        r.screen = QSize(1024, 768);
        r.caption = "T46";
        r.hint = "T47";
        r.width = "T48";
        r.height = "T49";
        r.apply = "T50";
        r.save = "T5";
        r.cancel = "T1";
        r.textField = "T51";
        r.doNotReverse = "T52";
        r.doNotEnlarge = "T53";
        r.notWholeNumbers = "T125";
        return r;
    }

private slots:
    void typedSizes_data() {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QSize>("taken"); // invalid: refused
        QTest::newRow("plain") << "400"
                               << "600" << QSize(400, 600);
        QTest::newRow("blanks around") << " 300 "
                                       << "\t500" << QSize(300, 500);
        QTest::newRow("smallest") << "16"
                                  << "16" << QSize(16, 16);
        QTest::newRow("the screen") << "1024"
                                    << "768" << QSize(1024, 768);
        QTest::newRow("too small") << "15"
                                   << "600" << QSize();
        QTest::newRow("wider than the screen") << "1025"
                                               << "600" << QSize();
        QTest::newRow("taller than the screen") << "400"
                                                << "769" << QSize();
        QTest::newRow("huge") << "100000"
                              << "100000" << QSize();
        QTest::newRow("negative") << "-400"
                                  << "600" << QSize();
        QTest::newRow("not a number") << "4OO"
                                      << "600" << QSize();
        QTest::newRow("fraction") << "400.5"
                                  << "600" << QSize();
        QTest::newRow("empty") << ""
                               << "600" << QSize();
    }
    void typedSizes() {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QSize, taken);
        const auto size = core::typedPictureSize(width, height, QSize(1024, 768));
        QCOMPARE(size.value_or(QSize()), taken);
    }

    // Points of a 200 × 173 panel and the grip each one gives.
    void gripZones_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<PanelAlign>("align");
        QTest::addColumn<PanelGrip>("grip");
        const QSize panel(200, 173);
        const auto none = PanelAlign::None;
        QTest::newRow("middle") << panel << QPoint(100, 86) << none << PanelGrip::None;
        QTest::newRow("left edge") << panel << QPoint(0, 86) << none << PanelGrip::Left;
        QTest::newRow("left, 5 in") << panel << QPoint(5, 86) << none << PanelGrip::Left;
        QTest::newRow("left, 6 in") << panel << QPoint(6, 86) << none << PanelGrip::None;
        QTest::newRow("right, width - 5") << panel << QPoint(195, 86) << none << PanelGrip::Right;
        QTest::newRow("right, width - 6") << panel << QPoint(194, 86) << none << PanelGrip::None;
        QTest::newRow("top") << panel << QPoint(100, 3) << none << PanelGrip::Top;
        QTest::newRow("bottom") << panel << QPoint(100, 170) << none << PanelGrip::Bottom;
        QTest::newRow("top left") << panel << QPoint(5, 5) << none << PanelGrip::TopLeft;
        QTest::newRow("top right") << panel << QPoint(199, 0) << none << PanelGrip::TopRight;
        QTest::newRow("bottom left") << panel << QPoint(2, 172) << none << PanelGrip::BottomLeft;
        QTest::newRow("bottom right")
            << panel << QPoint(199, 172) << none << PanelGrip::BottomRight;
        QTest::newRow("tiny: bottom right first")
            << QSize(8, 8) << QPoint(4, 4) << none << PanelGrip::BottomRight;
        QTest::newRow("aligned left: right edge")
            << panel << QPoint(199, 172) << PanelAlign::Left << PanelGrip::Right;
        QTest::newRow("aligned left: left edge")
            << panel << QPoint(0, 86) << PanelAlign::Left << PanelGrip::None;
        QTest::newRow("aligned top: bottom edge")
            << panel << QPoint(0, 172) << PanelAlign::Top << PanelGrip::Bottom;
        QTest::newRow("aligned to fill")
            << panel << QPoint(0, 0) << PanelAlign::Client << PanelGrip::None;
    }
    void gripZones() {
        QFETCH(QSize, size);
        QFETCH(QPoint, at);
        QFETCH(PanelAlign, align);
        QTEST(panelHitTest(size, at, align), "grip");
    }

    // The mock-up at the defaults of a wide screen.
    void opensLifeSize() {
        TForm12 w(request());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.outerSize(), QSize(740, 740));
        QCOMPARE(w.picture->geometry(), QRect(24, 80, 400, 600));
        QCOMPARE(w.FreePanel1->geometry(), QRect(740 - 229 - 29, 88, 229, 248));
        QCOMPARE(w.BitBtn1->pos(), QPoint(740 - 126, 740 - 70));
        QCOMPARE(w.Edit1->text(), QStringLiteral("400"));

        // Narrower: the panel, check boxes and buttons follow the right edge; the rest stays.
        w.resize(w.width() - 100, w.height());
        QCOMPARE(w.FreePanel1->geometry(), QRect(640 - 229 - 29, 88, 229, 248));
        QCOMPARE(w.BitBtn1->x(), 640 - 126);
        QVERIFY(w.CheckBox1->x() <= 640 - 214);
        QCOMPARE(w.picture->pos(), QPoint(24, 80));
        QCOMPARE(w.Edit1->pos(), QPoint(80, 43));
    }

    // Dragging the panel's top edge changes its height; its top snaps back to 88, so it grows
    // at the bottom. Dragging the left edge widens it with the right edge in place.
    void panelDragsByItsEdges() {
        TForm12 w(request());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        TFreePanel* panel = w.FreePanel1;
        const int right = panel->geometry().right();
        QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(100, 2));
        QTest::mouseMove(panel, QPoint(100, -38));
        QTest::mouseRelease(panel, Qt::LeftButton, {}, panel->mapFromParent(QPoint(0, 50)));
        QCOMPARE(panel->geometry(), QRect(482, 88, 229, 288));

        QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(1, 100));
        QTest::mouseMove(panel, QPoint(-49, 100));
        QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(-49, 100));
        QCOMPARE(panel->width(), 279);
        QCOMPARE(panel->geometry().right(), right);

        // Never smaller than the panel's minimum.
        QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(1, 100));
        QTest::mouseMove(panel, QPoint(400, 100));
        QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(400, 100));
        QCOMPARE(panel->width(), core::MinimumSize);
        QCOMPARE(w.settings().memo, QSize(core::MinimumSize, 288));
    }

    // Save stores the picture size last applied, not the typed one; a size out of reason is
    // refused with text 125 and the rectangle stays.
    void saveStoresTheAppliedSize() {
        TForm12 w(request());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Edit1->setText("300");
        w.Edit2->setText("500");
        QCOMPARE(w.settings().card, QSize(400, 600));
        QTest::keyClick(w.Edit2, Qt::Key_Return); // Enter is Apply
        QCOMPARE(w.picture->size(), QSize(300, 500));

        QStringList messages;
        for (const char* typed : {"100000", "abc"}) {
            w.Edit1->setText(QString::fromLatin1(typed));
            QTimer::singleShot(0, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    messages << box->text();
                    box->done(QMessageBox::Ok);
                }
            });
            w.BitBtn3->click();
        }
        QCOMPARE(messages, QStringList({"T125", "T125"}));
        QCOMPARE(w.picture->size(), QSize(300, 500));
        w.Edit2->setText("222");
        w.CheckBox1->setChecked(true);
        w.BitBtn2->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        const core::ImageSettings saved = w.settings();
        QCOMPARE(saved.card, QSize(300, 500));
        QCOMPARE(saved.form, QSize(740, 740));
        QVERIFY(saved.keepstraight && !saved.keepactual);
    }
};

QTEST_MAIN(TestImageSettings)
#include "tst_imagesettings.moc"
