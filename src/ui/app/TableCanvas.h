#pragma once

#include "core/app/TableSurface.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <functional>

namespace ui {

// The table's client area. Everything drawn on the table goes into a back buffer the size of the
// area; a paint event only copies the buffer to the screen. The buffer is drawn afresh from the
// program state when it is marked stale, and the animations draw straight into it in between.
class TableCanvas : public QWidget, public core::TableSurface {
    Q_OBJECT
public:
    explicit TableCanvas(QWidget* parent = nullptr);

    // Draws the table from the program state into the given painter.
    std::function<void(QPainter&)> renderTable;
    // The table's colour, and the card back the shuffle draws.
    std::function<QColor()> tableColor;
    QPixmap largeBack;

    // The state changed: draw the buffer afresh before the next paint.
    void invalidateTable();
    // The buffer, for animations that draw into it; call update() after drawing.
    QPixmap& buffer();

    // The animations' drawing.
    void drawLargeBack(QPoint at) override;
    QImage grabTable(QRect rect) override;
    void drawOnTable(const QImage& picture, QPoint at, QRect source) override;
    void fillTable(QRect rect) override;
    void flushTable() override { update(); }

signals:
    void mousePressed(Qt::MouseButton button, QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ensureBuffer();
    QColor color() const { return tableColor ? tableColor() : QColor(Qt::black); }
    QPixmap buffer_;
    bool stale_ = true;
};

} // namespace ui
