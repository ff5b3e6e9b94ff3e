#pragma once

#include "core/app/Pacer.h"

#include <functional>

namespace core {

struct ProgramState;
class Random;

// The automatic draw: the program takes random cards from the row into the spread's ordinary
// positions, one after the other, with a short pause between them. It stops when every
// position is filled or the row holds no card the spread lacks.
class AutoDraw {
public:
    // `lay(slot, position)` lays the card of the row's slot into the position and turns it up.
    AutoDraw(const ProgramState& state, Random& random, Pacer& pacer,
             std::function<void(int slot, int position)> lay)
        : st(state), random(random), sequence_(pacer), lay_(std::move(lay)) {}

    void start(std::function<void()> done);
    void cancel() { sequence_.cancel(); }
    bool running() const { return sequence_.running(); }

private:
    void drawFrom(int position);
    int pickSlot();

    const ProgramState& st;
    Random& random;
    PacedSequence sequence_;
    std::function<void(int, int)> lay_;
    std::function<void()> done_;
};

} // namespace core
