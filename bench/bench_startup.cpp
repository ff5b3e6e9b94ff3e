// Start-up to the first painted table, for the program's window or for a minimal Qt window.
// Each run is one process: the driver (run.sh) times whole runs and takes medians.
//   bench_startup quorvane|minimal
#include "ui/app/TableCanvas.h"
#include "ui/app/TableFrm.h"

#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QTimer>

#include <cstring>

namespace {

// Quits once the watched widget has painted.
class QuitAfterPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Let the paint finish, then leave.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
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
    QApplication app(argc, argv);
    QuitAfterPaint quitter;
    const bool minimal = argc > 1 && std::strcmp(argv[1], "minimal") == 0;
    if (minimal) {
        QMainWindow window;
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
