#pragma once

#include <QFrame>

namespace ui {

// Which part of a resizable panel lies under the mouse.
enum class PanelGrip { None, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };
// How the panel is aligned in its parent; only an unaligned panel has sizing corners, and an
// aligned one is sized only at the edge that faces away from its side.
enum class PanelAlign { None, Top, Bottom, Left, Right, Client };

// How near an edge the mouse has to be to grip it, in pixels.
constexpr int PanelGripZone = 5;

// The grip at point `at` of a panel of size `size`: corners first (unaligned panels only), then
// the edges right, left, bottom and top, a later one winning where two apply.
PanelGrip panelHitTest(QSize size, QPoint at, PanelAlign align = PanelAlign::None);

// A panel whose edges and corners can be dragged with the mouse to resize it, with its caption
// in the middle. It never gets smaller than MinWidth × MinHeight nor larger than its maximum
// size.
class TPanelCaption : public QFrame {
    Q_OBJECT
public:
    explicit TPanelCaption(QWidget* parent = nullptr);

    int MinWidth() const { return FMinWidth; }
    int MinHeight() const { return FMinHeight; }
    void setMinWidth(int w) { FMinWidth = w; }
    void setMinHeight(int h) { FMinHeight = h; }
    PanelAlign align() const { return align_; }
    void setAlign(PanelAlign a) { align_ = a; }
    QString caption() const { return caption_; }
    void setCaption(const QString& text);

signals:
    // The panel's size changed (by a drag or otherwise).
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int FMinWidth = 0;
    int FMinHeight = 0;
    PanelAlign align_ = PanelAlign::None;
    QString caption_;
    PanelGrip dragging_ = PanelGrip::None;
    QPoint dragStart_; // the mouse, in the parent's coordinates
    QRect startGeometry_;
};

class TFreePanel : public TPanelCaption {
    Q_OBJECT
public:
    using TPanelCaption::TPanelCaption;
};

} // namespace ui
