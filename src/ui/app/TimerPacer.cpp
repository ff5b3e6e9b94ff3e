/*
 * Runs each step after its delay on a precise single-shot timer tied to the pacer, so a pending
 * timer dies with it. If the window is blocked by a modal dialog or minimised when the step falls
 * due, the step is held instead. The event filter on the window tracks blocking, and on unblocking
 * or any state change resume sends the held steps on through zero-delay timers.
 */
#include "TimerPacer.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace ui {

TimerPacer::TimerPacer(QWidget* window) : window_(window) {
    window_->installEventFilter(this);
}

void TimerPacer::after(int milliseconds, std::function<void()> step) {
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, this, [this, step = std::move(step)] {
        if (unseen())
            held_.push_back(step);
        else
            step();
    });
}

bool TimerPacer::unseen() const {
    return blocked_ || window_->isMinimized();
}

bool TimerPacer::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowBlocked:
        blocked_ = true;
        break;
    case QEvent::WindowUnblocked:
        blocked_ = false;
        resume();
        break;
    case QEvent::WindowStateChange:
        resume();
        break;
    default:
        break;
    }
    // Returning false leaves every event to the window as usual; the filter only watches.
    return false;
}

void TimerPacer::resume() {
    if (unseen()) return;
    // From the event loop, not from inside the event: a step may open a dialog of its own.
    for (auto& step : std::exchange(held_, {}))
        after(0, std::move(step));
}

} // namespace ui
