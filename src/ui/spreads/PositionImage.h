#pragma once

#include <QLabel>

namespace ui {

// The picture of one spread position in the spread area; a click hands its position on.
class PositionImage : public QLabel {
    Q_OBJECT
public:
    PositionImage(int tag, QWidget* parent) : QLabel(parent), tag_(tag) {}
    int tag() const { return tag_; }

signals:
    void clicked(int tag);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int tag_;
};

// A picture that can be clicked: the additional card.
class ClickableImage : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace ui
