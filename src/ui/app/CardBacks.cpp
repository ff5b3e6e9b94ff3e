#include "CardBacks.h"

#include <QPainter>

namespace ui {
namespace {

// A plain back for a build without the drawn ones.
QPixmap plainBack(int w, int h) {
    QPixmap pm(w, h);
    pm.fill(QColor(40, 30, 10));
    QPainter p(&pm);
    p.setPen(QPen(QColor(200, 160, 60), 2));
    p.drawRect(3, 3, w - 7, h - 7);
    p.drawEllipse(QPoint(w / 2, h / 2), w / 4, w / 4);
    return pm;
}

std::pair<QImage, QImage> decodeBacks() {
    return {QImage(QStringLiteral(":/backs/back_large.png")),
            QImage(QStringLiteral(":/backs/back_small.png"))};
}

} // namespace

CardBacks::Loading::Loading()
    // Decoded here, later, when no thread can be had.
    : decoded_(std::async(std::launch::async | std::launch::deferred, decodeBacks)) {}

CardBacks CardBacks::Loading::take() {
    const auto [large, small] = decoded_.get();
    CardBacks b;
    b.large = large.isNull() ? plainBack(115, 196) : QPixmap::fromImage(large);
    b.small = small.isNull() ? plainBack(58, 98) : QPixmap::fromImage(small);
    return b;
}

} // namespace ui
