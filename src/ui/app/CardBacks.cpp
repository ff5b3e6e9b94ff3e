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

} // namespace

CardBacks CardBacks::load() {
    CardBacks b;
    b.large.load(QStringLiteral(":/backs/back_large.png"));
    if (b.large.isNull()) b.large = plainBack(115, 196);
    return b;
}

const QPixmap& CardBacks::small() {
    if (small_.isNull()) {
        small_.load(QStringLiteral(":/backs/back_small.png"));
        if (small_.isNull()) small_ = plainBack(58, 98);
    }
    return small_;
}

} // namespace ui
