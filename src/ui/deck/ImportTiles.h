#pragma once

#include <QListWidget>
#include <QPixmap>
#include <QWidget>

class QMimeData;

namespace ui {

// Pictures are dragged between the import's slots and its list by their index in the plan.
QMimeData* importPictureMime(int picture);
// The picture a drag carries, or -1.
int importPictureOf(const QMimeData* mime);

// One slot of the import grid: the thumbnail of the picture placed there (an empty frame when
// there is none, a red one for a card still missing) above the card's name. A picture is dragged
// from it and dropped onto it.
class ImportSlotTile : public QWidget {
    Q_OBJECT
public:
    ImportSlotTile(int slot, const QString& title, QWidget* parent);

    void setPicture(int picture, const QPixmap& thumbnail, const QString& fileName, bool needed);
    int slot() const { return slot_; }

    static QSize thumbnailBox();

signals:
    void dropped(int picture, int slot);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int slot_;
    QString title_;
    int picture_ = -1;
    QPixmap thumbnail_;
    QFont captionFont_;
    int captionFlags_ = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    bool needed_ = false;
    bool dropTarget_ = false;
    QPoint pressedAt_;
};

// The pictures not placed, each with its file name and why it is not placed; a picture dropped
// here leaves its slot.
class ImportPictureList : public QListWidget {
    Q_OBJECT
public:
    explicit ImportPictureList(QWidget* parent);

signals:
    void dropped(int picture);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

} // namespace ui
