#pragma once

#include "core/app/Pacer.h"

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace ui {

// Paces the table's animations with single-shot timers. A step that falls due while the table
// window cannot be seen (a modal dialog stands over it, or it is minimised) waits until it can
// be seen again and goes on from there, so an animation nobody can watch costs nothing. The steps
// still waiting go with the pacer, which goes with the window.
class TimerPacer final : public QObject, public core::Pacer {
public:
    explicit TimerPacer(QWidget* window);
    void after(int milliseconds, std::function<void()> step) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool unseen() const;
    void resume();

    QWidget* window_;
    bool blocked_ = false; // by a modal dialog
    std::vector<std::function<void()>> held_;
};

} // namespace ui
