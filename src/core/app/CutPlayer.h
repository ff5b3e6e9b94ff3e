#pragma once

#include "core/app/Pacer.h"
#include "core/deck/Cutting.h"

#include <QImage>

#include <functional>
#include <vector>

namespace core {

class TableSurface;

// Plays the cut's animation on the table step by step, then hands over to `finished`.
class CutPlayer {
public:
    CutPlayer(TableSurface& surface, Pacer& pacer) : surface_(surface), sequence_(pacer) {}

    void play(std::vector<CutOp> steps, std::function<void()> finished);
    void cancel() { sequence_.cancel(); }
    bool running() const { return sequence_.running(); }

private:
    void run(size_t from);

    TableSurface& surface_;
    PacedSequence sequence_;
    std::vector<CutOp> steps_;
    QImage buffer_;
    std::function<void()> finished_;
};

} // namespace core
