#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QWidget;

namespace core {
class InterfaceTexts;
}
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

    ~HelpLauncher() override;

    // Opens `helpFile` for `window`, through the launcher that `window` keeps for it. The
    // program's own window speaks the language of `texts` and shows `topic` (a page of the file)
    // when one is given.
    static void open(QWidget* window, std::shared_ptr<platform::ShellOpener> opener,
                     const QString& helpFile, const core::InterfaceTexts& texts,
                     const QString& topic = {});

    void open(const QString& helpFile, const core::InterfaceTexts& texts,
              const QString& topic = {});

private:
#ifdef QUORVANE_HAVE_CHM
    void showOwnWindow(const QString& helpFile, const core::InterfaceTexts& texts,
                       const QString& topic);
#endif

    std::shared_ptr<platform::ShellOpener> opener_;
    QWidget* window_;
    bool asking_ = false;
    // The program's own help window. It has no parent, so it can be read beside a modal window
    // of the table (About); it closes with the table.
    QPointer<QWidget> help_;
};

} // namespace ui
