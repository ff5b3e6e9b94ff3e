#pragma once

#include <deque>
#include <functional>

namespace core {

// Runs a step of an animation or a paced sequence after a pause. The program uses timers, so
// the window stays responsive and nothing busy-waits; tests run the steps at once.
class Pacer {
public:
    virtual ~Pacer() = default;
    virtual void after(int milliseconds, std::function<void()> step) = 0;
};

// Runs every step as soon as it is asked for, one after the other (no recursion).
class ImmediatePacer final : public Pacer {
public:
    void after(int milliseconds, std::function<void()> step) override;

private:
    std::deque<std::function<void()>> queue_;
    bool running_ = false;
};

} // namespace core
