#include "TableCanvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

TableCanvas::TableCanvas(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableCanvas::invalidateTable() {
    stale_ = true;
    update();
}

void TableCanvas::ensureBuffer() {
    if (buffer_.size() != size()) {
        buffer_ = QPixmap(size().expandedTo(QSize(1, 1)));
        stale_ = true;
    }
    if (stale_) {
        QPainter p(&buffer_);
        if (renderTable) renderTable(p);
        stale_ = false;
    }
}

QPixmap& TableCanvas::buffer() {
    ensureBuffer();
    return buffer_;
}

void TableCanvas::paintEvent(QPaintEvent* event) {
    ensureBuffer();
    QPainter p(this);
    p.drawPixmap(event->rect(), buffer_, event->rect());
}

void TableCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    stale_ = true;
}

void TableCanvas::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->button(), event->position().toPoint());
}

} // namespace ui
