// Start-up to the first painted table, for the program's window or for a minimal Qt window.
// Each run is one process. The driver (run.sh) passes the wall-clock time at which it started the
// process; the run prints the milliseconds from then to the end of the first paint and leaves at
// once, so shutting down is not counted.
//   bench_startup quorvane|minimal [start time in ns since the epoch]
#include "ui/app/TableCanvas.h"
#include "ui/app/TableFrm.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

long long startedNs = 0;

long long nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// Reports and leaves once the watched widget has painted.
class QuitAfterPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Let the paint finish, then report.
            QTimer::singleShot(0, qApp, [] {
                if (startedNs > 0) std::printf("%.2f\n", (nowNs() - startedNs) / 1e6);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

class MinimalCanvas : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(17, 85, 17));
    }
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 2) startedNs = std::atoll(argv[2]);
    QApplication app(argc, argv);
    QuitAfterPaint quitter;
    const bool minimal = argc > 1 && std::strcmp(argv[1], "minimal") == 0;
    if (minimal) {
        // The smallest window of a real program: a menu bar with one item over a painted area.
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Exit"));
        auto* canvas = new MinimalCanvas;
        window.setCentralWidget(canvas);
        canvas->installEventFilter(&quitter);
        window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        window.show();
        return app.exec();
    }
    ui::TForm1::Options options;
    options.tarotDir = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    options.settingsFile =
        QCoreApplication::applicationDirPath() + QStringLiteral("/bench-settings.reg");
    ui::TForm1 table(options);
    table.canvas()->installEventFilter(&quitter);
    table.show();
    return app.exec();
}
