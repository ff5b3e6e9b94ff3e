#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace platform {
class ShellOpener;
}

namespace ui {

// Opens the program's help file: with the desktop's program for such files when it has one,
// else in the program's own help window. Asking the desktop never holds up the window: the
// answer arrives from the event loop (and is kept by the opener), and the help opens then.
class HelpLauncher : public QObject {
    Q_OBJECT

public:
    HelpLauncher(std::shared_ptr<platform::ShellOpener> opener, QWidget* window);

    // Opens `helpFile` for `window`, through the launcher that `window` keeps for it.
    static void open(QWidget* window, std::shared_ptr<platform::ShellOpener> opener,
                     const QString& helpFile);

    void open(const QString& helpFile);

private:
#ifdef QUORVANE_HAVE_CHM
    void showOwnWindow(const QString& helpFile);
#endif

    std::shared_ptr<platform::ShellOpener> opener_;
    QWidget* window_;
    bool asking_ = false;
};

} // namespace ui
