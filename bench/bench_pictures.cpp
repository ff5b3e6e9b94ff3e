// Card pictures: our decoder on one card, and the cost of showing a card at position size with
// and without the cache of decoded pictures.
//   bench_pictures <picture.jpg> [runs]
#include "core/deck/PictureCache.h"
#include "platform/JpegDecoder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Times `f` once per run and returns the middle of the sorted times in milliseconds; for an even
// count it takes the upper middle, e.g. 4 runs give index 2.
template <typename F> double medianMs(int runs, F&& f) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        f();
        t.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_pictures <picture.jpg> [runs]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    // The default of 31 runs is odd, so the median is one actual run.
    const int runs = argc > 2 ? std::atoi(argv[2]) : 31;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 1;
    const QByteArray bytes = file.readAll();
    // Decoded once, untimed, only to print the picture's size.
    const QImage probe = platform::decodeJpegData(bytes);
    std::printf("picture %dx%d, %lld bytes\n", probe.width(), probe.height(),
                (long long)bytes.size());

    // The bytes are already in memory, so this measures decoding alone, without reading the file.
    const double full = medianMs(runs, [&] { (void)platform::decodeJpegData(bytes); });
    std::printf("decode full size (in memory): median %.2f ms\n", full);

    const QSize position(87, 148);
    // Each run starts from the path, so reading the file is counted here.
    const double scaled = medianMs(runs, [&] { (void)core::decodePicture(path, position); });
    std::printf(
        "picture at 87x148 without cache (file, DCT scaling, smooth scaling): median %.2f ms\n",
        scaled);

    const double uncachedFull = medianMs(runs, [&] {
        // Full-size decode and then a smooth scale, as the baseline for the line above.
        const QImage img = platform::decodeJpegFile(path);
        (void)img.scaled(position, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
    std::printf("picture at 87x148 decoded at full size then scaled: median %.2f ms\n",
                uncachedFull);

    // This first untimed call fills the cache, so the timed calls below measure only cache hits.
    core::PictureCache cache;
    (void)cache.picture(path, position);
    // Ten times as many runs, since each cache hit is very short.
    const double cached = medianMs(runs * 10, [&] { (void)cache.picture(path, position); });
    std::printf("picture at 87x148 from the cache: median %.4f ms\n", cached);
    return 0;
}
