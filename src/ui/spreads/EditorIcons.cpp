#include "EditorIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ui {
namespace {

constexpr int Size = 16;

// A card outline on the left of the picture, the shape every position has.
void drawCard(QPainter& p) {
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(250, 250, 240));
    p.drawRect(QRectF(1.5, 1.5, 9, 13));
}

} // namespace

QIcon editorIcon(EditorIcon which) {
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (which) {
    case EditorIcon::Add:
        drawCard(p);
        p.setPen(QPen(QColor(20, 140, 40), 2.5, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(12, 6), QPointF(12, 15));
        p.drawLine(QPointF(7.5, 10.5), QPointF(16, 10.5));
        break;
    case EditorIcon::Delete:
        drawCard(p);
        p.setPen(QPen(QColor(190, 30, 30), 2.5, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(8, 7), QPointF(15, 14));
        p.drawLine(QPointF(15, 7), QPointF(8, 14));
        break;
    case EditorIcon::Explanation:
        drawCard(p);
        p.setPen(QPen(QColor(40, 70, 160), 1.2));
        for (double y : {5.0, 8.0, 11.0})
            p.drawLine(QPointF(3.5, y), QPointF(8.5, y));
        p.setBrush(QColor(230, 180, 40));
        p.setPen(QPen(QColor(120, 80, 10), 1));
        {
            QPainterPath pen;
            pen.moveTo(9, 15);
            pen.lineTo(10, 12);
            pen.lineTo(15, 4);
            pen.lineTo(16, 5.5);
            pen.lineTo(11, 13.5);
            pen.closeSubpath();
            p.drawPath(pen);
        }
        break;
    case EditorIcon::Save:
        p.setPen(QPen(QColor(20, 130, 40), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
        break;
    case EditorIcon::Cancel:
        p.setPen(QPen(QColor(190, 30, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
        break;
    }
    p.end();
    return QIcon(pixmap);
}

} // namespace ui
