#include "HelpLauncher.h"

#include "platform/ShellOpener.h"

#ifdef QUORVANE_HAVE_CHM
#include "ui/lang/HelpWindow.h"
#endif

#include <QWidget>

namespace ui {

HelpLauncher::HelpLauncher(std::shared_ptr<platform::ShellOpener> opener, QWidget* window)
    : QObject(window), opener_(std::move(opener)), window_(window) {}

void HelpLauncher::open(QWidget* window, std::shared_ptr<platform::ShellOpener> opener,
                        const QString& helpFile) {
    auto* launcher = window->findChild<HelpLauncher*>(QString(), Qt::FindDirectChildrenOnly);
    if (!launcher) launcher = new HelpLauncher(std::move(opener), window);
    launcher->open(helpFile);
}

void HelpLauncher::open(const QString& helpFile) {
    if (asking_) return; // pressed again before the desktop answered: one help is enough
    asking_ = true;
    opener_->askHandlerFor(helpFile, this, [this, helpFile](bool desktopHasProgram) {
        asking_ = false;
#ifdef QUORVANE_HAVE_CHM
        if (!desktopHasProgram || !opener_->openFile(helpFile)) showOwnWindow(helpFile);
#else
        Q_UNUSED(desktopHasProgram);
        opener_->openFile(helpFile); // without a reader of our own, the desktop may still try
#endif
    });
}

#ifdef QUORVANE_HAVE_CHM
void HelpLauncher::showOwnWindow(const QString& helpFile) {
    auto* help = new HelpWindow(helpFile, window_, opener_);
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->show();
}
#endif

} // namespace ui
