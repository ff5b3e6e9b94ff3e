// Importing a deck: 78 scans 2000 pixels high, named the usual ways ("00-the-fool.jpg",
// "wands-ace.jpg", "Swords 10.jpg", ...), imported as the program does it (the names read, every
// picture decoded, scaled to 1200 pixels high, encoded and written, on all cores), beside
// decoding and encoding the same 78 scans once with plain libjpeg-turbo on one core.
//   bench_import <folder of scans 0.jpg .. 77.jpg> [runs]
// The scans are scaled to 2000 pixels high first (not timed). Prints the medians and the ratio.
#include "../tests/DeckNames.h"
#include "Median.h"
#include "PlainJpeg.h"
#include "core/deck/DeckImportPlan.h"
#include "core/deck/DeckImportWriter.h"
#include "platform/JpegDecoder.h"
#include "platform/JpegEncoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

constexpr int ScanHeight = 2000;
constexpr int Quality = 92;

using bench::median;

using bench::detail::JpegError;

[[noreturn]] void jumpBack(j_common_ptr c) {
    std::longjmp(reinterpret_cast<JpegError*>(c->err)->jump, 1);
}

// The reference: the file read, decoded to RGB and encoded again at its own size, with nothing
// but libjpeg-turbo.
bool decodeAndEncode(const QString& path) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QByteArray data = in.readAll();
    std::vector<unsigned char> pixels;
    unsigned width = 0, height = 0;
    if (!bench::decodeJpegPlain(data, pixels, width, height)) return false;
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_compress_struct cinfo{};
    JpegError error{};
    cinfo.err = jpeg_std_error(&error.mgr);
    error.mgr.error_exit = jumpBack;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&cinfo);
        std::free(out);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &out, &outSize);
    cinfo.image_width = width;
    cinfo.image_height = height;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, Quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < height) {
        JSAMPROW row = pixels.data() + size_t(cinfo.next_scanline) * width * 3;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::free(out);
    return outSize > 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_import <folder of scans 0.jpg .. 77.jpg> [runs]\n");
        return 2;
    }
    const QDir source(QString::fromLocal8Bit(argv[1]));
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    // The scans at 2000 pixels high, under the usual names.
    QTemporaryDir work;
    const QString scans = work.filePath("scans");
    QDir().mkpath(scans);
    QStringList files;
    for (int card = 0; card < 78; ++card) {
        const QImage scan =
            platform::decodeJpegFile(source.filePath(QString::number(card) + ".jpg"));
        if (scan.isNull()) {
            std::fprintf(stderr, "bench_import: %s holds no %d.jpg\n", argv[1], card);
            return 1;
        }
        const QByteArray jpeg =
            platform::encodeJpeg(scan.scaledToHeight(ScanHeight, Qt::SmoothTransformation), 90);
        const QString path = scans + u'/' + decknames::conventionalName(card) + ".jpg";
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(jpeg) != jpeg.size()) return 1;
        files << path;
    }
    const QImage first = platform::decodeJpegFile(files.front());
    std::printf("78 scans of %dx%d under the usual names; %d cores\n", first.width(),
                first.height(), QThread::idealThreadCount());

    // Wall time, and the processor time of all threads (the machine may be busy with more).
    std::vector<double> reference, import, referenceCpu, importCpu;
    const auto cpuMs = [] { return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC; };
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        double cpu = cpuMs();
        for (const QString& path : files)
            if (!decodeAndEncode(path)) return 1;
        reference.push_back(t.nsecsElapsed() / 1e6);
        referenceCpu.push_back(cpuMs() - cpu);

        const QString pics = work.filePath("Pics");
        t.restart();
        cpu = cpuMs();
        const core::DeckImportPlan plan = core::DeckImportPlan::fromFolder(scans);
        const core::ImportOutcome outcome =
            core::writeImportedDeck(plan, pics, QStringLiteral("Imported"), true);
        import.push_back(t.nsecsElapsed() / 1e6);
        importCpu.push_back(cpuMs() - cpu);
        if (!plan.complete() || !outcome.ok()) {
            std::fprintf(stderr, "bench_import: the import failed\n");
            return 1;
        }
    }
    const double r = median(reference);
    const double i = median(import);
    std::printf("decode and encode once with libjpeg-turbo (one core): median %.0f ms "
                "(processor %.0f ms)\n",
                r, median(referenceCpu));
    std::printf("import (names read, decoded, scaled to 1200 high, encoded, written): median "
                "%.0f ms (processor %.0f ms, all threads)\n",
                i, median(importCpu));
    std::printf("import / decode-and-encode: %.2f (goal: at most 1.50)\n", i / r);
    return 0;
}
