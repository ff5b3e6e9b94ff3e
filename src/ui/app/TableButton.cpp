#include "TableButton.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

namespace ui {

TableButton::TableButton(QWidget* table) : QToolButton(table) {
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    QFont f = QApplication::font();
    f.setPixelSize(16);
    f.setBold(true);
    setFont(f);
}

void TableButton::setColours(const QColor& caption, const QColor& disabled, const QColor& focus) {
    caption_ = caption;
    disabled_ = disabled;
    focus_ = focus;
    update();
}

void TableButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = isEnabled() ? caption_ : disabled_;
    const QRectF frame = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QPainterPath shape;
    shape.addRoundedRect(frame, 4, 4);
    // The ground: the table itself, lightened under the mouse, darkened while pressed, so the
    // caption keeps its contrast.
    if (isEnabled() && isDown()) {
        p.fillPath(shape, QColor(0, 0, 0, 70));
    } else if (isEnabled() && underMouse()) {
        QColor glow = caption_;
        glow.setAlpha(40);
        p.fillPath(shape, glow);
    }
    QColor edge = ink;
    edge.setAlpha(isEnabled() ? 170 : 120);
    p.setPen(QPen(edge, 1));
    p.drawPath(shape);
    if (hasFocus()) {
        p.setPen(QPen(focus_, 2));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 5, 5);
        p.setPen(QPen(ink, 1, Qt::DotLine));
        p.drawRoundedRect(frame.adjusted(2, 2, -2, -2), 3, 3);
    }
    // A caption wider than the button takes a smaller font rather than losing its ends.
    QFont f = font();
    const int room = width() - 8;
    for (int pixels = f.pixelSize(); pixels > 9; --pixels) {
        f.setPixelSize(pixels);
        if (QFontMetrics(f).horizontalAdvance(text()) <= room) break;
    }
    p.setFont(f);
    p.setPen(ink);
    p.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace ui
