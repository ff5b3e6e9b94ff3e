#include "PositionImage.h"

#include <QMouseEvent>

namespace ui {

void PositionImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked(tag_);
}

void ClickableImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
}

} // namespace ui
