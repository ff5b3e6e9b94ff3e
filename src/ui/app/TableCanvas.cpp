#include "TableCanvas.h"

#include "core/app/Table.h"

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

void TableCanvas::drawLargeBack(QPoint at) {
    QPainter p(&buffer());
    p.drawPixmap(QRect(at, QSize(core::PileCardWidth, core::PileCardHeight)), largeBack,
                 QRect(0, 0, core::PileCardWidth, core::PileCardHeight));
}

QImage TableCanvas::grabTable(QRect rect) {
    // Parts outside the table read as the table colour.
    QImage out(rect.size(), QImage::Format_RGB32);
    out.fill(color());
    QPainter p(&out);
    p.drawPixmap(QPoint(0, 0), buffer(), rect);
    return out;
}

void TableCanvas::drawOnTable(const QImage& picture, QPoint at, QRect source) {
    QPainter p(&buffer());
    p.drawImage(at, picture, source);
}

void TableCanvas::fillTable(QRect rect) {
    QPainter p(&buffer());
    p.fillRect(rect, color());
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
