#include "PanelCaption.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

PanelGrip panelHitTest(QSize size, QPoint at, PanelAlign align) {
    if (align == PanelAlign::Client) return PanelGrip::None;
    const bool left = at.x() <= PanelGripZone;
    const bool right = size.width() - at.x() <= PanelGripZone;
    const bool top = at.y() <= PanelGripZone;
    const bool bottom = size.height() - at.y() <= PanelGripZone;
    if (align == PanelAlign::None) {
        if (right && bottom) return PanelGrip::BottomRight;
        if (left && top) return PanelGrip::TopLeft;
        if (right && top) return PanelGrip::TopRight;
        if (left && bottom) return PanelGrip::BottomLeft;
    }
    const auto alignedOr = [align](PanelAlign side) {
        return align == PanelAlign::None || align == side;
    };
    PanelGrip grip = PanelGrip::None;
    if (right && alignedOr(PanelAlign::Left)) grip = PanelGrip::Right;
    if (left && alignedOr(PanelAlign::Right)) grip = PanelGrip::Left;
    if (bottom && alignedOr(PanelAlign::Top)) grip = PanelGrip::Bottom;
    if (top && alignedOr(PanelAlign::Bottom)) grip = PanelGrip::Top;
    return grip;
}

namespace {

Qt::CursorShape cursorFor(PanelGrip grip) {
    switch (grip) {
    case PanelGrip::Left:
    case PanelGrip::Right:
        return Qt::SizeHorCursor;
    case PanelGrip::Top:
    case PanelGrip::Bottom:
        return Qt::SizeVerCursor;
    case PanelGrip::TopLeft:
    case PanelGrip::BottomRight:
        return Qt::SizeFDiagCursor;
    case PanelGrip::TopRight:
    case PanelGrip::BottomLeft:
        return Qt::SizeBDiagCursor;
    case PanelGrip::None:
        break;
    }
    return Qt::ArrowCursor;
}

bool grips(PanelGrip grip, PanelGrip a, PanelGrip b, PanelGrip c) {
    return grip == a || grip == b || grip == c;
}

} // namespace

TPanelCaption::TPanelCaption(QWidget* parent) : QFrame(parent) {
    setMouseTracking(true);
}

void TPanelCaption::setCaption(const QString& text) {
    caption_ = text;
    update();
}

void TPanelCaption::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, caption_);
}

void TPanelCaption::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    emit resized();
}

void TPanelCaption::mousePressEvent(QMouseEvent* event) {
    const PanelGrip grip = panelHitTest(size(), event->position().toPoint(), align_);
    if (event->button() != Qt::LeftButton || grip == PanelGrip::None) {
        QFrame::mousePressEvent(event);
        return;
    }
    dragging_ = grip;
    dragStart_ = mapToParent(event->position().toPoint());
    startGeometry_ = geometry();
}

void TPanelCaption::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ == PanelGrip::None) {
        setCursor(cursorFor(panelHitTest(size(), event->position().toPoint(), align_)));
        return;
    }
    const QPoint delta = mapToParent(event->position().toPoint()) - dragStart_;
    QRect r = startGeometry_;
    const QSize most = maximumSize();
    const auto clampW = [&](int w) {
        return std::clamp(w, FMinWidth, std::max(FMinWidth, most.width()));
    };
    const auto clampH = [&](int h) {
        return std::clamp(h, FMinHeight, std::max(FMinHeight, most.height()));
    };
    using G = PanelGrip;
    if (grips(dragging_, G::Left, G::TopLeft, G::BottomLeft))
        r.setLeft(r.right() + 1 - clampW(startGeometry_.width() - delta.x()));
    if (grips(dragging_, G::Right, G::TopRight, G::BottomRight))
        r.setWidth(clampW(startGeometry_.width() + delta.x()));
    if (grips(dragging_, G::Top, G::TopLeft, G::TopRight))
        r.setTop(r.bottom() + 1 - clampH(startGeometry_.height() - delta.y()));
    if (grips(dragging_, G::Bottom, G::BottomLeft, G::BottomRight))
        r.setHeight(clampH(startGeometry_.height() + delta.y()));
    setGeometry(r);
}

void TPanelCaption::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_ == PanelGrip::None) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    dragging_ = PanelGrip::None;
    setCursor(cursorFor(panelHitTest(size(), event->position().toPoint(), align_)));
}

void TPanelCaption::leaveEvent(QEvent* event) {
    if (dragging_ == PanelGrip::None) unsetCursor();
    QFrame::leaveEvent(event);
}

} // namespace ui
