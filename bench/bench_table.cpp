// The table at work, in the real window (offscreen or on a display):
//   - choosing a 79-position spread until its images are shown,
//   - turning up every position of a 10-card spread (pictures decoded at position size),
//   - CPU time used by 5 seconds of shuffling,
//   - Stop until the dealt row is painted,
//   - the whole automatic draw of a 10-card spread.
//   bench_table <deck folder> [runs]
// The deck folder holds 0.jpg .. 77.jpg (a generated deck or scans).
#include "BenchSupport.h"
#include "ReadingForTests.h"
#include "core/app/ProgramState.h"
#include "ui/app/TableCanvas.h"
#include "ui/app/TableFrm.h"
#include "ui/app/TableScreen.h"
#include "ui/spreads/SpreadAreaWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

using bench::waitUntil;
using bench::writeSpread;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_table <deck folder> [runs]\n");
        return 2;
    }
    const int runs = argc > 2 ? std::atoi(argv[2]) : 11;
    const bench::BenchFolder dir(QString::fromLocal8Bit(argv[1]), "\"cutdeck\"=\"no\"\n");
    writeSpread(dir.spread("All79"), 79, 10);
    writeSpread(dir.spread("Ten"), 10, 5);

    ui::TForm1::Options options;
    options.tarotDir = dir.path();
    options.settingsFile = dir.settings();
    ui::TForm1 table(options);
    table.show();
    waitUntil([&] { return table.isVisible(); });
    auto& st = table.state();
    auto& ops = table.operations();

    // 1. A 79-position spread, from the choice to the images shown.
    std::vector<double> lay;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        ops.startReading(QStringLiteral("All79"));
        table.screen().ScrollBox1->show();
        table.screen().ScrollBox1->repaint();
        lay.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("79-position spread, choice to images shown: median %.2f ms\n", median(lay));

    // 2. Turning up all positions of a 10-card spread.
    std::vector<double> turn;
    for (int r = 0; r < runs; ++r) {
        ops.startReading(QStringLiteral("Ten"));
        readingOf(st).nc = 78;
        for (int i = 0; i < 10; ++i) {
            readingOf(st).spp.laid[i].card =
                (r * 10 + i * 7) % 78; // different cards each run: no cache help
            readingOf(st).spp.laid[i].chosen = true;
        }
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < 10; ++i)
            ops.clickPosition(i);
        table.screen().ScrollBox1->repaint();
        turn.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("turning up 10 positions (decode at position size): median %.2f ms\n",
                median(turn));

    // 3. Shuffling for 5 seconds: CPU time.
    ops.startReading(QStringLiteral("Ten"));
    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    ops.shuffle();
    {
        QEventLoop loop;
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const double cpu = cpuSeconds() - cpu0;
    const double seconds = wall.nsecsElapsed() / 1e9;
    std::printf("5 s of shuffling: %.3f s CPU in %.3f s = %.1f%% of one core\n", cpu, seconds,
                100 * cpu / seconds);

    // 4. Stop to the dealt row, painted.
    std::vector<double> stop;
    for (int r = 0; r < runs; ++r) {
        if (readingOf(st).phase != core::TablePhase::Shuffling) ops.shuffle();
        waitUntil([&] { return false; }, 60);
        QElapsedTimer t;
        t.start();
        ops.stop();
        waitUntil([&] { return core::rowDealt(readingOf(st).phase); });
        table.canvas()->repaint();
        stop.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("Stop to the dealt row painted: median %.2f ms\n", median(stop));

    // 5. The automatic draw of a 10-card spread, from Stop to the last card face up.
    std::vector<double> draw;
    for (int r = 0; r < runs; ++r) {
        st.drawauto = true; // this reading is drawn by the program
        ops.startReading(QStringLiteral("Ten"));
        ops.shuffle();
        waitUntil([&] { return false; }, 40);
        QElapsedTimer t;
        t.start();
        ops.stop();
        waitUntil([&] { return !readingOf(st).autoDrawDue; });
        table.screen().ScrollBox1->repaint();
        draw.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("automatic draw of 10 cards, Stop to all face up: median %.2f ms\n", median(draw));
    return 0;
}
