#include "CutPlayer.h"

#include "core/app/TableSurface.h"

namespace core {

void CutPlayer::play(std::vector<CutOp> steps, std::function<void()> finished) {
    sequence_.cancel();
    steps_ = std::move(steps);
    finished_ = std::move(finished);
    run(0);
}

void CutPlayer::run(size_t from) {
    for (size_t k = from; k < steps_.size(); ++k) {
        const CutOp& op = steps_[k];
        switch (op.kind) {
        case CutOp::ClearButton:
            surface_.fillTable(op.rect);
            break;
        case CutOp::Grab: {
            const QImage grabbed = surface_.grabTable(op.rect);
            buffer_ = op.rect.size() == op.size ? grabbed
                                                : grabbed.scaled(op.size, Qt::IgnoreAspectRatio,
                                                                 Qt::SmoothTransformation);
            break;
        }
        case CutOp::Draw:
            surface_.drawOnTable(buffer_, op.at, QRect(QPoint(0, 0), op.size));
            break;
        case CutOp::Pause:
            surface_.flushTable();
            sequence_.after(op.ms, [this, k] { run(k + 1); });
            return;
        }
    }
    if (finished_) finished_();
}

} // namespace core
