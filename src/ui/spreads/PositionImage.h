#pragma once

#include <QLabel>

namespace ui {

// The keyboard's mark around a picture on the table: a bright frame with a dark edge inside, plain
// on a card's face, its back and the table alike.
void drawKeyboardMark(QPainter& painter, QRect around);

// A picture on the table that the keyboard's mark can rest on.
class MarkablePicture : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void setMarked(bool marked);
    bool isMarked() const { return marked_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool marked_ = false;
};

// The picture of one spread position in the spread area; a click hands its position on.
class PositionImage : public MarkablePicture {
    Q_OBJECT
public:
    PositionImage(int tag, QWidget* parent) : MarkablePicture(parent), tag_(tag) {}
    int tag() const { return tag_; }

signals:
    void clicked(int tag);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int tag_;
};

// A picture that can be clicked: the additional card.
class ClickableImage : public MarkablePicture {
    Q_OBJECT
public:
    using MarkablePicture::MarkablePicture;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace ui
