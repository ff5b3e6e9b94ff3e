#include "TestSupport.h"
#include "platform/JpegDecoder.h"

#include <QtTest>

class TestJpeg : public QObject {
    Q_OBJECT

private slots:
    void decodesColours() {
        const QImage img = platform::decodeJpegData(testsupport::jpegBytes(40, 60));
        QCOMPARE(img.size(), QSize(40, 60));
        const QColor tl = img.pixelColor(5, 5);
        QVERIFY(tl.red() > 200 && tl.green() < 60 && tl.blue() < 60);
        const QColor br = img.pixelColor(35, 55);
        QVERIFY(br.red() > 200 && br.green() > 200 && br.blue() < 60);
    }

    // DCT scaling stops before the picture would be smaller than it is shown.
    void scalesDownButNotBelowShownSize() {
        const QByteArray bytes = testsupport::jpegBytes(400, 680);
        QCOMPARE(platform::decodeJpegData(bytes, QSize(87, 148)).size(), QSize(100, 170));
        QCOMPARE(platform::decodeJpegData(bytes, QSize(200, 340)).size(), QSize(200, 340));
        QCOMPARE(platform::decodeJpegData(bytes, QSize(300, 500)).size(), QSize(400, 680));
    }

    void damagedInputFails_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = testsupport::jpegBytes(64, 64);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a jpeg") << QByteArray("GIF89a this is no picture at all");
        QTest::newRow("header only") << good.left(20);
        QTest::newRow("truncated") << good.left(good.size() / 2);
        QByteArray scrambled = good;
        for (qsizetype i = scrambled.size() / 3; i < scrambled.size() - 2; i += 7)
            scrambled[i] = char(0xFF);
        QTest::newRow("scrambled") << scrambled;
    }
    void damagedInputFails() {
        QFETCH(QByteArray, bytes);
        QVERIFY(platform::decodeJpegData(bytes).isNull());
    }

    void missingFileFails() {
        QVERIFY(platform::decodeJpegFile(QStringLiteral("/nonexistent/x.jpg")).isNull());
    }
};

QTEST_GUILESS_MAIN(TestJpeg)
#include "tst_jpeg.moc"
