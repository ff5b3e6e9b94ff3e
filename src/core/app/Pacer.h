#pragma once

#include <deque>
#include <functional>
#include <memory>

namespace core {

// Runs a step of an animation or a paced sequence after a pause. The program uses timers, so
// the window stays responsive and nothing busy-waits; tests run the steps at once or one by one.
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

// A sequence of paced steps that can be stopped: cancel() drops every step still waiting, as
// stopping a running animation does. Steps asked for after cancel() run normally.
class PacedSequence {
public:
    explicit PacedSequence(Pacer& pacer) : pacer_(pacer) {}
    ~PacedSequence() { cancel(); }
    PacedSequence(const PacedSequence&) = delete;
    PacedSequence& operator=(const PacedSequence&) = delete;

    void after(int milliseconds, std::function<void()> step);
    void cancel();
    // Some step is waiting.
    bool running() const { return *token_ > 0; }
    // Counts the cancels: a step that asks the user something can tell whether the sequence was
    // stopped meanwhile.
    unsigned cancels() const { return cancels_; }

private:
    Pacer& pacer_;
    unsigned cancels_ = 0;
    std::shared_ptr<int> token_ = std::make_shared<int>(0); // counts the steps waiting
};

} // namespace core
