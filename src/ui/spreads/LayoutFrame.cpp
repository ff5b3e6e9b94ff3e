#include "LayoutFrame.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

namespace {
// The outline of the active position: dark red.
const QColor activeOutline(170, 0, 0);
} // namespace

LayoutFrame::LayoutFrame(int tag, QWidget* parent) : QWidget(parent), tag_(tag) {
    setCursor(Qt::SizeAllCursor);
}

void LayoutFrame::setLook(const QString& label, const QColor& table, bool active) {
    if (label == label_ && table == table_ && active == active_) return;
    label_ = label;
    table_ = table;
    active_ = active;
    update();
}

void LayoutFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), table_);
    p.setPen(QPen(active_ ? activeOutline : QColor(Qt::black), 1));
    p.drawRect(0, 0, width() - 1, height() - 1);
    // The active mark is two lines wide, so the dark red shows on a dark table.
    if (active_) p.drawRect(1, 1, width() - 3, height() - 3);
    p.setPen(table_.lightness() < 128 ? QColor(230, 230, 230) : QColor(Qt::black));
    QFont f = QApplication::font();
    f.setPixelSize(12);
    p.setFont(f);
    p.drawText(QRect(5, 5, width() - 6, 20), Qt::AlignLeft | Qt::AlignTop, label_);
}

void LayoutFrame::mousePressEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    if (button == Qt::LeftButton) {
        dragging_ = true;
        grab_ = event->position().toPoint();
    }
    emit pressed(tag_, button);
}

void LayoutFrame::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !parentWidget()) return;
    // From the global position, so the frame follows the mouse also when the area scrolls.
    const QPoint at = parentWidget()->mapFromGlobal(event->globalPosition().toPoint());
    emit dragged(tag_, at - grab_);
}

void LayoutFrame::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragging_) return;
    dragging_ = false;
    emit released(tag_);
}

} // namespace ui
