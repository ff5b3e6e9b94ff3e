#include "PositionImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

void drawKeyboardMark(QPainter& painter, QRect around) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 214, 0), 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(around).adjusted(2, 2, -2, -2));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(QRectF(around).adjusted(4.5, 4.5, -4.5, -4.5));
    painter.restore();
}

void MarkablePicture::setMarked(bool marked) {
    if (marked == marked_) return;
    marked_ = marked;
    update();
}

void MarkablePicture::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!marked_) return;
    QPainter p(this);
    drawKeyboardMark(p, rect());
}

void PositionImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked(tag_);
}

void ClickableImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
}

} // namespace ui
