/*
 * Checks the JPEG decoder in platform against pictures made in the test, either by libjpeg through
 * encodeJpeg or by testsupport. It covers colours, DCT scaling toward a shown size, refusal of
 * damaged and oversized input, and CMYK and YCCK conversion to RGB. encodeJpeg makes the colour
 * spaces and headers the other tests need, and greyJpeg is its one-channel shorthand.
 * withFrameSize gives a small grey picture a larger frame size in its header. Every refused or
 * broken input is expected to come back as a null QImage.
 */
#include "TestSupport.h"
#include "platform/JpegDecoder.h"

#include <QtTest>

#include <cstdio>

#include <jpeglib.h>

namespace {

// A picture written with libjpeg itself: `components` samples per pixel from `pixel(x, y, c)`,
// stored in `space` (with or without Adobe's marker), progressive when asked.
template <typename Pixel>
QByteArray encodeJpeg(int w, int h, J_COLOR_SPACE input, int components, J_COLOR_SPACE space,
                      bool adobeMarker, bool progressive, Pixel pixel) {
    // Both structs start zeroed, and the standard error manager is attached before create, as
    // libjpeg needs.
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    // jpeg_mem_dest allocates and grows this buffer itself and reports its size. The caller frees
    // it, which happens after the bytes are copied.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(w);
    cinfo.image_height = JDIMENSION(h);
    cinfo.input_components = components;
    cinfo.in_color_space = input;
    // The defaults depend on in_color_space, so it is set first. jpeg_set_colorspace then picks
    // the stored space, such as YCCK from CMYK input.
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, space);
    // Quality 100 keeps the loss small next to the tolerance that decodesCmyk checks.
    jpeg_set_quality(&cinfo, 100, TRUE);
    // Set after the defaults, which would otherwise decide it from the colour space.
    cinfo.write_Adobe_marker = adobeMarker;
    if (progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    // One scanline of interleaved samples, reused for every row.
    std::vector<JSAMPLE> row(size_t(w) * size_t(components));
    while (cinfo.next_scanline < cinfo.image_height) {
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < components; ++c)
                row[size_t(x * components + c)] = JSAMPLE(pixel(x, int(cinfo.next_scanline), c));
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    // Freed with std::free because libjpeg allocated the buffer, not Qt.
    std::free(buffer);
    return bytes;
}

QByteArray greyJpeg(int w, int h, bool progressive = false) {
    // A uniform mid-grey, small to store even at 30000 pixels wide.
    return encodeJpeg(w, h, JCS_GRAYSCALE, 1, JCS_GRAYSCALE, false, progressive,
                      [](int, int, int) { return 128; });
}

} // namespace

class TestJpeg : public QObject {
    Q_OBJECT

private slots:
    void decodesColours() {
        const QImage img = platform::decodeJpegData(testsupport::jpegBytes(40, 60));
        QCOMPARE(img.size(), QSize(40, 60));
        const QColor tl = img.pixelColor(5, 5);
        // testsupport's picture is red at top left and yellow at bottom right, checked loosely for
        // JPEG loss.
        QVERIFY(tl.red() > 200 && tl.green() < 60 && tl.blue() < 60);
        const QColor br = img.pixelColor(35, 55);
        QVERIFY(br.red() > 200 && br.green() > 200 && br.blue() < 60);
    }

    // DCT scaling stops before the picture would be smaller than it is shown.
    void scalesDownButNotBelowShownSize() {
        const QByteArray bytes = testsupport::jpegBytes(400, 680);
        // At 1/8, 400x680 would be 50x85, smaller than 87x148, so 1/4 gives 100x170. 200x340 is
        // exactly half, and 300x500 needs full size.
        QCOMPARE(platform::decodeJpegData(bytes, QSize(87, 148)).size(), QSize(100, 170));
        QCOMPARE(platform::decodeJpegData(bytes, QSize(200, 340)).size(), QSize(200, 340));
        QCOMPARE(platform::decodeJpegData(bytes, QSize(300, 500)).size(), QSize(400, 680));
        // In eighths: 5/8 is the least that still gives 400 pixels high.
        const auto eighths = [&](QSize shown) {
            return platform::decodeJpegData(bytes, shown, platform::DctScaling::Eighths).size();
        };
        // A shown height of 400 needs 5/8, giving 425, because 4/8 would give only 340.
        QCOMPARE(eighths(QSize(1, 400)), QSize(250, 425));
        QCOMPARE(eighths(QSize(1, 680)), QSize(400, 680));
        // At 10x10 the smallest step, 1/8, still applies.
        QCOMPARE(eighths(QSize(10, 10)), QSize(50, 85));
    }

    void damagedInputFails_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = testsupport::jpegBytes(64, 64);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a jpeg") << QByteArray("GIF89a this is no picture at all");
        QTest::newRow("header only") << good.left(20);
        QTest::newRow("truncated") << good.left(good.size() / 2);
        QByteArray scrambled = good;
        // From a third of the way in, every seventh byte up to the last two becomes 0xFF.
        for (qsizetype i = scrambled.size() / 3; i < scrambled.size() - 2; i += 7)
            scrambled[i] = char(0xFF);
        QTest::newRow("scrambled") << scrambled;
    }
    void damagedInputFails() {
        QFETCH(QByteArray, bytes);
        QVERIFY(platform::decodeJpegData(bytes).isNull());
    }

    // CMYK and YCCK pictures come out in RGB, Adobe's inverted inks included. Quarters of pure
    // cyan, magenta and yellow ink and of half black.
    void decodesCmyk_data() {
        QTest::addColumn<int>("space");
        QTest::addColumn<bool>("adobeMarker");
        QTest::newRow("Adobe CMYK (inverted)") << int(JCS_CMYK) << true;
        QTest::newRow("Adobe YCCK (inverted)") << int(JCS_YCCK) << true;
        QTest::newRow("plain CMYK") << int(JCS_CMYK) << false;
    }
    void decodesCmyk() {
        QFETCH(int, space);
        QFETCH(bool, adobeMarker);
        const auto ink = [adobeMarker](int x, int y, int c) {
            // Quarter index 0 is top-left, 1 top-right, 2 bottom-left and 3 bottom-right, with the
            // 32x32 picture split at 16.
            const int quarter = (y < 16 ? 0 : 2) + (x < 16 ? 0 : 1);
            // Quarters 0 to 2 carry full ink in channel 0 to 2 (cyan, magenta, yellow); quarter 3
            // carries only 128 of black.
            const int amount = quarter == 3 ? (c == 3 ? 128 : 0) : (c == quarter ? 255 : 0);
            // With Adobe's marker the samples are stored inverted, as 255 minus the ink.
            return adobeMarker ? 255 - amount : amount;
        };
        const QByteArray bytes =
            encodeJpeg(32, 32, JCS_CMYK, 4, J_COLOR_SPACE(space), adobeMarker, false, ink);
        // Decoded at full size and again scaled to 16x16.
        for (const QSize shown : {QSize(), QSize(16, 16)}) {
            const QImage img = platform::decodeJpegData(bytes, shown);
            QCOMPARE(img.size(), shown.isValid() ? shown : QSize(32, 32));
            // q and 3q are the centres of the quarters, 8 and 24 at full size, away from the
            // blurred borders between them.
            const int q = img.width() / 4;
            const QList<std::pair<QPoint, QColor>> expected{
                {{q, q}, QColor(0, 255, 255)},
                {{3 * q, q}, QColor(255, 0, 255)},
                {{q, 3 * q}, QColor(255, 255, 0)},
                {{3 * q, 3 * q}, QColor(127, 127, 127)}};
            for (const auto& [at, colour] : expected) {
                const QColor got = img.pixelColor(at);
                // Each channel must be within 11 of the expected colour. Half black comes out as a
                // grey near 127.
                QVERIFY2(
                    qAbs(got.red() - colour.red()) < 12 &&
                        qAbs(got.green() - colour.green()) < 12 &&
                        qAbs(got.blue() - colour.blue()) < 12,
                    qPrintable(
                        QStringLiteral("%1 at %2,%3").arg(got.name()).arg(at.x()).arg(at.y())));
            }
        }
    }

    // A header that promises more than any card needs is refused, whatever size it is shown at
    // (DCT scaling would bring the first one within bounds) and before memory is taken for it
    // (a progressive picture needs its whole size at once).
    void refusesHugePictures_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("refused");
        // 30000 is the largest width accepted.
        QTest::newRow("30000 wide, the most allowed") << greyJpeg(30000, 160) << false;
        QTest::newRow("30001 wide") << greyJpeg(30001, 160) << true;
        // 20000 × 10001 is 200,020,000 pixels.
        QTest::newRow("over 200 megapixels")
            << testsupport::withFrameSize(greyJpeg(64, 64), 20000, 10001) << true;
        QTest::newRow("largest header, progressive")
            << testsupport::withFrameSize(greyJpeg(64, 64, true), 65500, 65500) << true;
    }
    void refusesHugePictures() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, refused);
        QVERIFY(!bytes.isEmpty());
        QCOMPARE(platform::decodeJpegData(bytes).isNull(), refused);
        // Checked again with a small shown size, where scaling down would otherwise bring the
        // picture within bounds.
        QCOMPARE(platform::decodeJpegData(bytes, QSize(10, 10)).isNull(), refused);
    }

    void missingFileFails() {
        // A file that cannot be opened gives a null image, just as damaged data does.
        QVERIFY(platform::decodeJpegFile(QStringLiteral("/nonexistent/x.jpg")).isNull());
    }
};

QTEST_GUILESS_MAIN(TestJpeg)
#include "tst_jpeg.moc"
