#pragma once

#include "core/app/Pacer.h"

#include <deque>
#include <functional>

// Holds the paced steps until the test runs them.
struct SteppingPacer : core::Pacer {
    std::deque<std::function<void()>> queue;
    void after(int, std::function<void()> step) override { queue.push_back(std::move(step)); }
    // Runs waiting steps (and the steps they ask for) up to `limit`; returns how many ran.
    int run(int limit = 1000000) {
        int n = 0;
        while (!queue.empty() && n < limit) {
            auto step = std::move(queue.front());
            queue.pop_front();
            step();
            ++n;
        }
        return n;
    }
};
