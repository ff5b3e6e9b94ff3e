#pragma once

#include "core/app/TableSurface.h"
#include "ui/app/TableScene.h"

#include <QPixmap>
#include <QRegion>
#include <QWidget>

#include <functional>

class QPainter;

namespace ui {

// The table's client area. Everything drawn on the table goes into a back buffer the size of the
// area, made when an animation first draws and kept between frames; a paint event only copies the
// asked-for part of the buffer to the screen. The buffer shows the table's scene, and the
// animations draw straight into it in between. Only what changed is drawn afresh and sent to the
// screen: the places of the pictures that differ from the last scene, the parts an animation drew
// on, never the whole area for a frame.
class TableCanvas : public QWidget, public core::TableSurface {
    Q_OBJECT
public:
    explicit TableCanvas(QWidget* parent = nullptr);

    // The card back the shuffle draws.
    QPixmap largeBack;
    // The table's keys (a Qt::Key each; Shift+Tab comes as Qt::Key_Backtab): true when taken.
    // Keys with Ctrl or Alt are left to the menus and shortcuts.
    std::function<bool(int key)> keys;
    // Called once, after the table was first painted.
    std::function<void()> firstPainted;

    // Shows the table as the state has it now, over whatever the animations drew.
    void showScene(TableScene scene);

    // The animations' drawing.
    void drawLargeBack(QPoint at) override;
    QImage grabTable(QRect rect) override;
    void drawOnTable(const QImage& picture, QPoint at, QRect source) override;
    void fillTable(QRect rect) override;
    void flushTable() override; // asks the window to repaint what they changed since the last

signals:
    void mousePressed(Qt::MouseButton button, QPoint pos);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // A buffer of the area's size, drawn from the scene where it is stale.
    void ensureBuffer();
    // Paints the scene where `where` says.
    void drawScene(QPainter& p, const QRegion& where) const;
    // An animation drew on `rect`.
    void drawnOn(QRect rect);

    TableScene scene_;
    QPixmap buffer_;
    QRegion stale_;     // to be drawn afresh from the scene
    QRegion scribbled_; // drawn on by the animations since the scene was drawn there
    QRegion unsent_;    // drawn on by the animations, not yet asked to be repainted
};

} // namespace ui
