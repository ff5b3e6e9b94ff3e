// The table's canvas repaints only what changed: which places a change of scene touches, and
// that the window, repainted piece by piece, always shows what a whole repaint would.
#include "ui/app/CardBacks.h"
#include "ui/app/TableCanvas.h"
#include "ui/app/TableScene.h"

#include <QScreen>
#include <QtTest>

using namespace ui;

namespace {

QPixmap filled(QSize size, const QColor& colour) {
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

// Made once the application is up; the same pixmap each time, as the table's backs are.
const QPixmap& back() {
    static const QPixmap pixmap = filled(QSize(40, 60), Qt::darkYellow);
    return pixmap;
}
const QPixmap& otherBack() {
    static const QPixmap pixmap = filled(QSize(40, 60), Qt::darkRed);
    return pixmap;
}

// A pile of three backs, or a row of three in which a card may lie elsewhere or nowhere.
TableScene pile(const QColor& colour = Qt::darkGreen) {
    TableScene s{colour, {}};
    for (int i = 0; i < 3; ++i)
        s.pictures.push_back({back(), QRect(100 + 4 * i, 100 + 4 * i, 40, 60)});
    return s;
}
TableScene row(QRect second = QRect(30, 10, 40, 60), const QPixmap& picture = back()) {
    return {
        Qt::darkGreen,
        {{picture, QRect(10, 10, 40, 60)}, {picture, second}, {picture, QRect(50, 10, 40, 60)}}};
}

} // namespace

Q_DECLARE_METATYPE(TableScene)

class TestTableCanvas : public QObject {
    Q_OBJECT

private slots:
    void sceneDifference_data() {
        QTest::addColumn<TableScene>("before");
        QTest::addColumn<TableScene>("after");
        QTest::addColumn<QRegion>("changed");
        const QRect whole(0, 0, 300, 200);
        QTest::newRow("the same") << row() << row() << QRegion();
        QTest::newRow("a card taken away") << row() << row(QRect()) << QRegion(30, 10, 40, 60);
        QTest::newRow("a card moved") << row() << row(QRect(200, 100, 40, 60))
                                      << QRegion(30, 10, 40, 60) + QRegion(200, 100, 40, 60);
        QTest::newRow("other backs")
            << row() << row(QRect(30, 10, 40, 60), otherBack()) << QRegion(10, 10, 80, 60);
        QTest::newRow("another colour") << pile() << pile(Qt::darkBlue) << QRegion(whole);
        QTest::newRow("the pile dealt")
            << pile() << row()
            << QRegion(10, 10, 80, 60) + QRegion(100, 100, 40, 60) + QRegion(104, 104, 40, 60) +
                   QRegion(108, 108, 40, 60);
        QTest::newRow("off the table") << row() << row(QRect(280, 180, 40, 60))
                                       << QRegion(30, 10, 40, 60) + QRegion(280, 180, 20, 20);
    }
    void sceneDifference() {
        QFETCH(TableScene, before);
        QFETCH(TableScene, after);
        QFETCH(QRegion, changed);
        QCOMPARE(ui::sceneDifference(before, after, QRect(0, 0, 300, 200)), changed);
    }

    // After every change, what the window holds (only the parts asked to be repainted were
    // painted) is what painting the whole canvas gives, and once a scene is shown again the
    // animations' drawing is gone as if the scene had been drawn on a fresh canvas.
    void windowShowsEveryChange() {
        TableCanvas canvas;
        canvas.largeBack = filled(QSize(115, 196), Qt::darkYellow);
        canvas.setGeometry(0, 0, 300, 240);
        canvas.showScene(pile());
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        auto shown = [&] {
            QCoreApplication::processEvents();
            return canvas.screen()
                ->grabWindow(canvas.winId())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        auto whole = [&] { return canvas.grab().toImage().convertToFormat(QImage::Format_RGB32); };
        auto fresh = [&](const TableScene& scene) {
            TableCanvas other;
            other.resize(canvas.size());
            other.showScene(scene);
            return other.grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        QCOMPARE(shown(), whole());

        const std::vector<std::function<void()>> animation = {
            [&] { canvas.drawLargeBack(QPoint(20, 30)); },
            [&] { canvas.drawLargeBack(QPoint(250, 150)); }, // partly beyond the edge
            [&] {
                canvas.drawOnTable(canvas.grabTable(QRect(90, 90, 80, 90)), QPoint(150, 5),
                                   QRect(10, 10, 70, 80));
            },
            [&] { canvas.fillTable(QRect(100, 100, 20, 20)); },
        };
        for (const auto& step : animation) {
            step();
            canvas.flushTable();
            QCOMPARE(shown(), whole());
        }
        const TableScene scenes[] = {pile(),
                                     row(),
                                     row(QRect()),
                                     row(QRect(200, 150, 40, 60)),
                                     row(QRect(200, 150, 40, 60), otherBack()),
                                     pile(Qt::darkBlue)};
        for (const TableScene& scene : scenes) {
            canvas.drawLargeBack(QPoint(60, 40)); // drawn, not yet sent: the scene covers it
            canvas.showScene(scene);
            QCOMPARE(shown(), whole());
            QCOMPARE(whole(), fresh(scene));
        }
    }

    // The large back is carried as its pixels; bytes that are not a whole picture give none, and
    // the program's own back is read as the drawn one, not the plain stand-in.
    void backFromItsPixels() {
        QImage picture(3, 2, QImage::Format_RGB32);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                picture.setPixel(x, y, qRgb(40 * x, 100 * y, 7));
        const auto carried = [&](quint32 w, quint32 h, qsizetype rows) {
            QByteArray bytes(reinterpret_cast<const char*>(&w), 4);
            bytes.append(reinterpret_cast<const char*>(&h), 4);
            for (int y = 0; y < rows; ++y)
                bytes.append(reinterpret_cast<const char*>(picture.constScanLine(y)), 12);
            return bytes;
        };
        // One byte in front: the pixels need not lie on a 4-byte boundary.
        const QByteArray shifted = QByteArray(1, 'x') + carried(3, 2, 2);
        for (const QByteArray& bytes : {carried(3, 2, 2), shifted.sliced(1)})
            QCOMPARE(CardBacks::fromPixels(bytes).toImage().convertToFormat(QImage::Format_RGB32),
                     picture);
        for (const QByteArray& bytes :
             {QByteArray(), QByteArray("abc"), carried(3, 2, 1), carried(3, 2, 2) + "x",
              carried(0, 2, 0), carried(70000, 70000, 2)})
            QVERIFY(CardBacks::fromPixels(bytes).isNull());

        const QImage large = CardBacks::load().large.toImage();
        QCOMPARE(large.size(), QSize(115, 196));
        QVERIFY(large.pixel(10, 10) != qRgb(40, 30, 10)); // the stand-in's ground
    }
};

QTEST_MAIN(TestTableCanvas)
#include "tst_tablecanvas.moc"
