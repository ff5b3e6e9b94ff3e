#include "HelpLauncher.h"

#include "core/lang/InterfaceTexts.h"
#include "platform/ShellOpener.h"

#ifdef QUORVANE_HAVE_CHM
#include "ui/lang/HelpWindow.h"
#endif

#include <QWidget>

namespace ui {

HelpLauncher::HelpLauncher(std::shared_ptr<platform::ShellOpener> opener, QWidget* window)
    : QObject(window), opener_(std::move(opener)), window_(window) {}

HelpLauncher::~HelpLauncher() {
    if (help_) help_->close();
}

void HelpLauncher::open(QWidget* window, std::shared_ptr<platform::ShellOpener> opener,
                        const QString& helpFile, const core::InterfaceTexts& texts,
                        const QString& topic) {
    auto* launcher = window->findChild<HelpLauncher*>(QString(), Qt::FindDirectChildrenOnly);
    if (!launcher) launcher = new HelpLauncher(std::move(opener), window);
    launcher->open(helpFile, texts, topic);
}

void HelpLauncher::open(const QString& helpFile, const core::InterfaceTexts& texts,
                        const QString& topic) {
    if (asking_) return; // pressed again before the desktop answered: one help is enough
    asking_ = true;
    opener_->askHandlerFor(helpFile, this, [this, helpFile, texts, topic](bool desktopHasProgram) {
        asking_ = false;
#ifdef QUORVANE_HAVE_CHM
        if (!desktopHasProgram || !opener_->openFile(helpFile))
            showOwnWindow(helpFile, texts, topic);
#else
        Q_UNUSED(desktopHasProgram);
        Q_UNUSED(texts);
        Q_UNUSED(topic);
        opener_->openFile(helpFile); // without a reader of our own, the desktop may still try
#endif
    });
}

#ifdef QUORVANE_HAVE_CHM
void HelpLauncher::showOwnWindow(const QString& helpFile, const core::InterfaceTexts& texts,
                                 const QString& topic) {
    if (help_) help_->close(); // one help window is enough
    auto* help = new HelpWindow(helpFile, texts, nullptr, opener_);
    help->setAttribute(Qt::WA_DeleteOnClose);
    if (!topic.isEmpty()) help->showTopic(topic);
    help->show();
    help->raise();
    help->activateWindow(); // the keys go to the help, not to the table behind it
    help_ = help;
}
#endif

} // namespace ui
