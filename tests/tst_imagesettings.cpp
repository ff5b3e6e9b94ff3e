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
        // The screen bounds every typed size: the sizes allowed here run from 16 × 16 up to 1024 ×
        // 768, the range the refusal message in saveStoresTheAppliedSize must name.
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
        // Each text differs from the others, so a test can tell which one a message used; a
        // refusal shows notWholeNumbers, then a blank line, then allowedSizes filled in with the
        // least and greatest width and height.
        r.notWholeNumbers = "T125";
        r.allowedSizes = "%1-%2 x %3-%4";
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
        // 16 is taken and 15 refused, so the least size is 16 in each direction, inclusive.
        QTest::newRow("smallest") << "16"
                                  << "16" << QSize(16, 16);
        // The screen's own size is still taken, so the upper bound is inclusive; one pixel more in
        // either direction is refused.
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
        // The letter O in place of zeros must fail to parse.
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
        // A refused size comes back as an empty optional; value_or maps it to an invalid QSize, so
        // one column holds both outcomes.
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
        // A point is in a side's zone when it lies within 5 pixels of that edge: x ≤ 5 for the
        // left, width − x ≤ 5 for the right (200 − 195 = 5, but 200 − 194 = 6), and likewise for
        // the top and bottom.
        QTest::newRow("middle") << panel << QPoint(100, 86) << none << PanelGrip::None;
        QTest::newRow("left edge") << panel << QPoint(0, 86) << none << PanelGrip::Left;
        QTest::newRow("left, 5 in") << panel << QPoint(5, 86) << none << PanelGrip::Left;
        QTest::newRow("left, 6 in") << panel << QPoint(6, 86) << none << PanelGrip::None;
        QTest::newRow("right, width - 5") << panel << QPoint(195, 86) << none << PanelGrip::Right;
        QTest::newRow("right, width - 6") << panel << QPoint(194, 86) << none << PanelGrip::None;
        QTest::newRow("top") << panel << QPoint(100, 3) << none << PanelGrip::Top;
        QTest::newRow("bottom") << panel << QPoint(100, 170) << none << PanelGrip::Bottom;
        // A point in two edge zones gives the corner grip.
        QTest::newRow("top left") << panel << QPoint(5, 5) << none << PanelGrip::TopLeft;
        QTest::newRow("top right") << panel << QPoint(199, 0) << none << PanelGrip::TopRight;
        QTest::newRow("bottom left") << panel << QPoint(2, 172) << none << PanelGrip::BottomLeft;
        QTest::newRow("bottom right")
            << panel << QPoint(199, 172) << none << PanelGrip::BottomRight;
        // On an 8 × 8 panel every zone covers (4, 4), and the bottom-right grip is chosen over the
        // others.
        QTest::newRow("tiny: bottom right first")
            << QSize(8, 8) << QPoint(4, 4) << none << PanelGrip::BottomRight;
        // A panel aligned to one side grips only on its free sides: the bottom-right corner point
        // gives only Right, and the aligned left edge gives nothing.
        QTest::newRow("aligned left: right edge")
            << panel << QPoint(199, 172) << PanelAlign::Left << PanelGrip::Right;
        QTest::newRow("aligned left: left edge")
            << panel << QPoint(0, 86) << PanelAlign::Left << PanelGrip::None;
        QTest::newRow("aligned top: bottom edge")
            << panel << QPoint(0, 172) << PanelAlign::Top << PanelGrip::Bottom;
        // A panel aligned to fill its parent has no free side and never grips.
        QTest::newRow("aligned to fill")
            << panel << QPoint(0, 0) << PanelAlign::Client << PanelGrip::None;
    }
    void gripZones() {
        QFETCH(QSize, size);
        QFETCH(QPoint, at);
        QFETCH(PanelAlign, align);
        // QTEST compares the hit test's result with the row's "grip" column.
        QTEST(panelHitTest(size, at, align), "grip");
    }

    // The mock-up at the defaults of a wide screen: the picture's box at the left, the text
    // field at the right edge at the box's height, the buttons below it; a narrower window
    // keeps them so, down to the least that shows them all.
    void opensLifeSize() {
        TForm12 w(request());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // outerSize is compared with the form size from the request, 740 × 740.
        QCOMPARE(w.outerSize(), QSize(740, 740));
        QCOMPARE(w.picture->size(), QSize(400, 600));
        QCOMPARE(w.FreePanel1->size(), QSize(229, 248));
        const auto check = [&] {
            const QRect panel = w.FreePanel1->geometry();
            QCOMPARE(panel.right(), w.width() - 25); // the window's right margin
            QCOMPARE(panel.top(), w.picture->y());
            QVERIFY(w.picture->geometry().right() < panel.left());
            QVERIFY(w.rect().contains(w.BitBtn1->mapTo(&w, w.BitBtn1->rect().bottomRight())));
            QVERIFY(w.CheckBox2->mapTo(&w, QPoint()).y() > panel.bottom());
        };
        check();
        QCOMPARE(w.Edit1->text(), QStringLiteral("400"));

        const QPoint picture = w.picture->pos();
        w.resize(w.width() - 20, w.height());
        // The layout is redone after the resize is handled, so the check waits for the panel to
        // reach the margin again.
        QTRY_COMPARE(w.FreePanel1->geometry().right(), w.width() - 25);
        check();
        // Narrowing the window moves only the panel; the picture keeps its place.
        QCOMPARE(w.picture->pos(), picture);
    }

    // Dragging the panel's top edge changes its height and its top snaps back, so it grows at
    // the bottom. Dragging the left edge widens it with the right edge at the window's margin;
    // the window widens when the picture and the field need more room.
    void panelDragsByItsEdges() {
        TForm12 w(request());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        TFreePanel* panel = w.FreePanel1;
        const QRect start = panel->geometry();
        // The press lands 2 pixels below the top edge, inside the top grip; moving 40 pixels up
        // adds 40 to the height, 248 + 40 = 288, and the panel ends up with its old top.
        QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(100, 2));
        QTest::mouseMove(panel, QPoint(100, -38));
        QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(100, -38));
        QTRY_COMPARE(panel->geometry(), start.adjusted(0, 0, 0, 40));

        // At x = 1 the press is in the left grip; moving 50 pixels left widens the panel from 229
        // to 279.
        QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(1, 100));
        QTest::mouseMove(panel, QPoint(-49, 100));
        QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(-49, 100));
        QTRY_COMPARE(panel->width(), 279);
        QTRY_COMPARE(panel->geometry().right(), w.width() - 25);

        // Never smaller than the panel's minimum.
        QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(1, 100));
        // Dragging the left edge 399 pixels right would leave a negative width, so the width stops
        // at MinimumSize, while the height keeps the 288 from the first drag.
        QTest::mouseMove(panel, QPoint(400, 100));
        QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(400, 100));
        QTRY_COMPARE(panel->width(), core::MinimumSize);
        QCOMPARE(w.settings().memo, QSize(core::MinimumSize, 288));
    }

    // Save stores the picture size last applied, not the typed one; a size out of reason is
    // refused with text 125 and the sizes allowed on this screen, and the rectangle stays.
    void saveStoresTheAppliedSize() {
        TForm12 w(request());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Edit1->setText("300");
        w.Edit2->setText("500");
        // Typing alone changes nothing: the stored picture size is still the one from the request
        // until Apply.
        QCOMPARE(w.settings().card, QSize(400, 600));
        QTest::keyClick(w.Edit2, Qt::Key_Return); // Enter is Apply
        QCOMPARE(w.picture->size(), QSize(300, 500));

        QStringList messages;
        for (const char* typed : {"100000", "abc"}) {
            w.Edit1->setText(QString::fromLatin1(typed));
            // The timer is queued before the click; the click opens a modal message box, whose own
            // event loop runs the timer, which records the box's text and closes it, so click
            // returns.
            QTimer::singleShot(0, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    messages << box->text();
                    box->done(QMessageBox::Ok);
                }
            });
            w.BitBtn3->click();
        }
        // Both "100000" (out of range) and "abc" (not a number) give the same refusal:
        // notWholeNumbers, a blank line, then allowedSizes with 16, 1024, 16 and 768.
        const QString refused = QStringLiteral("T125\n\n16-1024 x 16-768");
        QCOMPARE(messages, QStringList({refused, refused}));
        QCOMPARE(w.picture->size(), QSize(300, 500));
        // The new height is typed but never applied, so Save must still store 300 × 500.
        w.Edit2->setText("222");
        w.CheckBox1->setChecked(true);
        // This button saves and closes the dialog as accepted, as the result check requires.
        w.BitBtn2->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        const core::ImageSettings saved = w.settings();
        QCOMPARE(saved.card, QSize(300, 500));
        // The window was never resized in this test, so the form size stays as requested.
        QCOMPARE(saved.form, QSize(740, 740));
        // Only CheckBox1 was checked, so of the two flags only keepstraight comes out set.
        QVERIFY(saved.keepstraight && !saved.keepactual);
    }
};

// The tests create widgets, so they need a full QApplication rather than the GUI-less main used
// for the help search.
QTEST_MAIN(TestImageSettings)
#include "tst_imagesettings.moc"
