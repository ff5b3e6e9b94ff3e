#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace ui {

// A position frame in the spread editor's layout area: the table colour with an outline and the
// position's label. A press reports the button; the left button drags the frame, reporting the
// place (in the parent's coordinates) that keeps the grabbed point under the mouse.
class LayoutFrame : public QWidget {
    Q_OBJECT
public:
    LayoutFrame(int tag, QWidget* parent);

    int tag() const { return tag_; }
    void setLook(const QString& label, const QColor& table, bool active);
    bool isActive() const { return active_; }
    const QString& label() const { return label_; }

signals:
    void pressed(int tag, Qt::MouseButton button);
    void dragged(int tag, QPoint place);
    void released(int tag);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int tag_;
    QString label_;
    QColor table_;
    bool active_ = false;
    bool dragging_ = false;
    QPoint grab_; // where in the frame the left button went down (oldx, oldy)
};

} // namespace ui
