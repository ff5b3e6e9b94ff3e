// What the table's animations cost on a real display, the X server's compositing included:
// the program on an X server (Xvfb), a 10-card spread chosen, then
//   - the table at rest,
//   - shuffling (started by a click on the table),
//   - shuffling while a modal dialog (About) stands over the table, and after it closed,
//   - the cut (a click on the pile), single and into three piles, each followed by its deal,
//   - the deal without a cut, followed by the automatic draw of the 10 cards.
// For each, the CPU time (utime + stime from /proc/PID/stat) of this program and of the X server
// as a share of one core over the phase, the frames the table window painted and the pixels it
// sent to the server per second.
//   bench_display <deck folder> <X server pid> [seconds of shuffling]
// Run it with QT_QPA_PLATFORM=xcb and DISPLAY pointing at the X server (bench/run.sh does).
#include "BenchSupport.h"
#include "core/app/ProgramState.h"
#include "core/app/TableOperations.h"
#include "ui/app/TableCanvas.h"
#include "ui/app/TableFrm.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QTimer>
#include <QWindow>

#include <unistd.h>

#include <cstdio>

namespace {

// utime + stime of a process, in seconds.
double cpuSeconds(const QString& pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray line = f.readAll();
    // The command name in parentheses may hold spaces: count the fields after its end.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return 0;
    const double ticks = double(sysconf(_SC_CLK_TCK));
    return (fields[11].toDouble() + fields[12].toDouble()) / ticks; // fields 14 and 15
}

// Counts what the table window paints: the region of every paint event, in device pixels,
// united over one pass of the event loop (one flush to the server).
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* window) : window_(window) {
        qApp->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                &PaintCounter::endPass);
    }
    void reset() {
        endPass();
        frames = 0;
        pixels = 0;
    }
    long long frames = 0;
    double pixels = 0;

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Paint && target->isWidgetType()) {
            auto* w = static_cast<QWidget*>(target);
            if (w->window() == window_) {
                const QPoint offset = w->mapTo(window_, QPoint(0, 0));
                pass_ += static_cast<QPaintEvent*>(event)->region().translated(offset);
            }
        }
        return false;
    }

private:
    void endPass() {
        if (pass_.isEmpty()) return;
        const double ratio = window_->devicePixelRatioF();
        double area = 0;
        for (const QRect& r : pass_)
            area += double(r.width()) * r.height();
        pixels += area * ratio * ratio;
        ++frames;
        pass_ = QRegion();
    }
    QWidget* window_;
    QRegion pass_;
};

class Phase {
public:
    Phase(const QString& server, PaintCounter& counter) : server_(server), counter_(counter) {}
    void start() {
        counter_.reset();
        self0_ = cpuSeconds(QStringLiteral("self"));
        server0_ = cpuSeconds(server_);
        wall_.start();
    }
    void report(const char* name) {
        const double seconds = wall_.nsecsElapsed() / 1e9;
        const double self = cpuSeconds(QStringLiteral("self")) - self0_;
        const double server = cpuSeconds(server_) - server0_;
        std::printf("%-36s %5.2f s: program %5.1f%% + X server %5.1f%% = %5.1f%% of one core "
                    "(%4.0f ms CPU); %4lld frames, %6.2f Mpixels/s sent\n",
                    name, seconds, 100 * self / seconds, 100 * server / seconds,
                    100 * (self + server) / seconds, 1000 * (self + server), counter_.frames,
                    counter_.pixels / seconds / 1e6);
        std::fflush(stdout);
    }

private:
    QString server_;
    PaintCounter& counter_;
    double self0_ = 0, server0_ = 0;
    QElapsedTimer wall_;
};

// A left click on the table's client area, as the window system delivers it.
void clickTable(ui::TableCanvas* canvas, QPoint at) {
    const QPointF local(at);
    const QPointF global(canvas->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &release);
}

} // namespace

using bench::wait;
using bench::waitUntil;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_display <deck folder> <X server pid> [seconds]\n");
        return 2;
    }
    const QString server = QString::fromLocal8Bit(argv[2]);
    const int shuffleMs = (argc > 3 ? std::atoi(argv[3]) : 10) * 1000;
    const bench::BenchFolder dir(QString::fromLocal8Bit(argv[1]), "\"cutdeck\"=\"YES\"\n");
    bench::writeSpread(dir.spread("Ten"), 10, 5);

    ui::TForm1::Options options;
    options.tarotDir = dir.path();
    options.settingsFile = dir.settings();
    ui::TForm1 table(options);
    table.show();
    waitUntil([&] { return table.isVisible() && table.windowHandle()->isExposed(); });
    wait(1000);
    auto& st = table.state();
    auto& ops = table.operations();
    ui::TableCanvas* canvas = table.canvas();
    const int w = st.windowWidth();
    const int h = st.windowHeight();
    const QPoint aside(20, 300); // on the table, away from the pile and the buttons

    PaintCounter counter(&table);
    Phase phase(server, counter);
    auto newReading = [&] {
        ops.startReading(QStringLiteral("Ten"));
        waitUntil([&] { return st.reading().phase == core::TablePhase::ReadyToShuffle; });
        wait(500);
    };

    std::printf("window %dx%d, device pixel ratio %.1f\n", w, h, table.devicePixelRatioF());
    newReading();
    phase.start();
    wait(3000);
    phase.report("at rest, a spread chosen");

    clickTable(canvas, aside);
    phase.start();
    wait(shuffleMs);
    phase.report("shuffling");

    // A modal dialog over the running shuffle.
    QTimer::singleShot(500, &table, [&] {
        phase.start();
        QTimer::singleShot(3000, &table, [&] {
            phase.report("shuffling behind the About window");
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
    });
    table.action(ui::Command::About)->trigger();
    phase.start();
    wait(2000);
    phase.report("shuffling again, the window closed");

    auto cut = [&](bool threePiles, const char* name) {
        st.deck3piles = threePiles;
        clickTable(canvas, aside); // Stop: the pile waits for the cut
        waitUntil([&] { return st.reading().phase == core::TablePhase::WaitingForCut; });
        wait(500);
        phase.start();
        clickTable(canvas, QPoint(w / 2, h / 2));
        waitUntil([&] { return core::rowDealt(st.reading().phase); });
        wait(100);
        phase.report(name);
    };
    cut(false, "the cut, then the deal");
    newReading();
    clickTable(canvas, aside);
    wait(2000);
    cut(true, "the cut into 3 piles, then the deal");

    st.drawauto = true; // this reading is drawn by the program
    newReading();
    st.cuttingdeck = false;
    clickTable(canvas, aside);
    wait(2000);
    phase.start();
    clickTable(canvas, aside); // Stop: the deal at once, then the automatic draw
    waitUntil([&] { return !st.reading().autoDrawDue; });
    wait(1000);
    phase.report("the deal and the automatic draw");

    phase.start();
    wait(3000);
    phase.report("at rest, the reading laid");
    return 0;
}
