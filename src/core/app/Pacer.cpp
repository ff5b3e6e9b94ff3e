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

} // namespace core
