#include "TCard.h"

#include <QPainter>
#include <QPixmap>

namespace core {

void TCard::Draw(QPainter& painter, const QPixmap& smallBack) const {
    if (!isPainted()) return;
    painter.drawPixmap(QRect(x, y, Width, Height), smallBack, QRect(0, 0, Width, Height));
}

} // namespace core
