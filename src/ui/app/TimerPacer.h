#pragma once

#include "core/app/Pacer.h"

#include <QObject>
#include <QTimer>

namespace ui {

// Paces animations with single-shot timers tied to the window: when the window goes, so do
// the steps still waiting.
class TimerPacer final : public core::Pacer {
public:
    explicit TimerPacer(QObject* context) : context_(context) {}
    void after(int milliseconds, std::function<void()> step) override {
        QTimer::singleShot(milliseconds, Qt::PreciseTimer, context_, std::move(step));
    }

private:
    QObject* context_;
};

} // namespace ui
