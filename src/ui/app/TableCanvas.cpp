#include "TableCanvas.h"

#include "core/app/Table.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <utility>

namespace ui {

TableCanvas::TableCanvas(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableCanvas::showScene(TableScene scene) {
    const QRegion changed = sceneDifference(scene_, scene, rect()) + scribbled_;
    scene_ = std::move(scene);
    stale_ += changed;
    scribbled_ = QRegion();
    unsent_ = QRegion(); // what the animations left is drawn afresh and repainted below
    update(changed);
}

void TableCanvas::ensureBuffer() {
    if (buffer_.size() != size().expandedTo(QSize(1, 1))) {
        buffer_ = QPixmap(size().expandedTo(QSize(1, 1)));
        stale_ = rect();
        scribbled_ = QRegion();
    }
    if (stale_.isEmpty()) return;
    QPainter p(&buffer_);
    drawScene(p, stale_);
    stale_ = QRegion();
}

void TableCanvas::drawScene(QPainter& p, const QRegion& where) const {
    p.setClipRegion(where);
    p.fillRect(where.boundingRect(), scene_.colour);
    for (const TableScene::Picture& picture : scene_.pictures)
        if (!picture.place.isEmpty() && where.intersects(picture.place))
            p.drawPixmap(picture.place, picture.pixmap, QRect(QPoint(0, 0), picture.place.size()));
}

void TableCanvas::drawnOn(QRect rect) {
    rect &= this->rect();
    scribbled_ += rect;
    unsent_ += rect;
}

void TableCanvas::drawLargeBack(QPoint at) {
    ensureBuffer();
    const QRect place(at, QSize(core::PileCardWidth, core::PileCardHeight));
    QPainter p(&buffer_);
    p.drawPixmap(place, largeBack, QRect(QPoint(0, 0), place.size()));
    drawnOn(place);
}

QImage TableCanvas::grabTable(QRect rect) {
    ensureBuffer();
    // Parts outside the table read as the table colour.
    QImage out(rect.size(), QImage::Format_RGB32);
    out.fill(scene_.colour);
    QPainter p(&out);
    p.drawPixmap(QPoint(0, 0), buffer_, rect);
    return out;
}

void TableCanvas::drawOnTable(const QImage& picture, QPoint at, QRect source) {
    ensureBuffer();
    QPainter p(&buffer_);
    p.drawImage(at, picture, source);
    drawnOn(QRect(at, source.size()));
}

void TableCanvas::fillTable(QRect rect) {
    ensureBuffer();
    QPainter p(&buffer_);
    p.fillRect(rect, scene_.colour);
    drawnOn(rect);
}

void TableCanvas::flushTable() {
    update(unsent_);
    unsent_ = QRegion();
}

bool TableCanvas::event(QEvent* event) {
    // Before the widget's own handling, which would take Tab to move the focus.
    if (event->type() == QEvent::KeyPress && keys) {
        auto* key = static_cast<QKeyEvent*>(event);
        const auto held = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (held == Qt::NoModifier && keys(key->key())) {
            key->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void TableCanvas::paintEvent(QPaintEvent* event) {
    if (firstPainted) QTimer::singleShot(0, this, std::exchange(firstPainted, {}));
    QPainter p(this);
    // Until an animation first draws, the table shows its scene alone: it is painted straight
    // from the scene, and the buffer is made only when it is needed.
    if (buffer_.isNull()) {
        drawScene(p, event->region());
        return;
    }
    ensureBuffer();
    p.drawPixmap(event->rect(), buffer_, event->rect());
}

void TableCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    update();
}

void TableCanvas::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->button(), event->position().toPoint());
}

} // namespace ui
