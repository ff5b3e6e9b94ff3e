#include "HelpIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kSize = 32; // drawn large, scaled down by the buttons

QPixmap drawn(HelpIcon which) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kSize / 16.0, kSize / 16.0);
    const QColor outline(60, 60, 60);
    switch (which) {
    case HelpIcon::StartPage: {
        QPainterPath house;
        house.moveTo(8, 1.5);
        house.lineTo(15, 8);
        house.lineTo(13, 8);
        house.lineTo(13, 14.5);
        house.lineTo(3, 14.5);
        house.lineTo(3, 8);
        house.lineTo(1, 8);
        house.closeSubpath();
        p.setPen(QPen(outline, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(250, 245, 230));
        p.drawPath(house);
        p.setBrush(QColor(160, 90, 40));
        p.drawRect(QRectF(6.5, 9.5, 3, 5));
        break;
    }
    case HelpIcon::PreviousMark:
    case HelpIcon::NextMark: {
        const bool next = which == HelpIcon::NextMark;
        // A marked word, as on the page, and the way to the next or the previous one.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 160, 60));
        p.drawRect(QRectF(1, next ? 2 : 9, 9, 5));
        p.setPen(QPen(outline, 1.2));
        p.drawLine(QPointF(2.5, next ? 4.5 : 11.5), QPointF(8.5, next ? 4.5 : 11.5));
        p.setPen(QPen(QColor(30, 90, 170), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const double tip = next ? 14.5 : 1.5;
        const double tail = next ? 4 : 12;
        p.drawLine(QPointF(12.5, tail), QPointF(12.5, tip));
        const double back = next ? tip - 3.5 : tip + 3.5;
        p.drawPolyline(QPolygonF({QPointF(9.5, back), QPointF(12.5, tip), QPointF(15.5, back)}));
        break;
    }
    }
    return pixmap;
}

} // namespace

QIcon helpIcon(HelpIcon which) {
    const QIcon own(drawn(which));
    return which == HelpIcon::StartPage ? QIcon::fromTheme(QStringLiteral("go-home"), own) : own;
}
