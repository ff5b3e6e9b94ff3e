#include "Pacer.h"

namespace core {

void ImmediatePacer::after(int, std::function<void()> step) {
    queue_.push_back(std::move(step));
    if (running_) return;
    running_ = true;
    while (!queue_.empty()) {
        auto next = std::move(queue_.front());
        queue_.pop_front();
        next();
    }
    running_ = false;
}

void PacedSequence::after(int milliseconds, std::function<void()> step) {
    ++*token_;
    pacer_.after(milliseconds, [weak = std::weak_ptr<int>(token_), step = std::move(step)] {
        const auto token = weak.lock();
        if (!token) return; // cancelled, or the sequence is gone
        --*token;
        step();
    });
}

void PacedSequence::cancel() {
    token_ = std::make_shared<int>(0);
    ++cancels_;
}

} // namespace core
