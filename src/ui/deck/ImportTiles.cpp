#include "ImportTiles.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace ui {
namespace {

const QString pictureMime = QStringLiteral("application/x-quorvane-import-picture");
constexpr int TileWidth = 64;
constexpr int CaptionHeight = 28;
constexpr int Gap = 2;
constexpr int CaptionPixels = 11; // shrunk down to SmallestCaption for long names
constexpr int SmallestCaption = 8;

} // namespace

QMimeData* importPictureMime(int picture) {
    auto* mime = new QMimeData;
    mime->setData(pictureMime, QByteArray::number(picture));
    return mime;
}

int importPictureOf(const QMimeData* mime) {
    if (!mime || !mime->hasFormat(pictureMime)) return -1;
    bool ok = false;
    const int picture = mime->data(pictureMime).toInt(&ok);
    return ok ? picture : -1;
}

QSize ImportSlotTile::thumbnailBox() {
    return QSize(TileWidth - 8, 84);
}

ImportSlotTile::ImportSlotTile(int slot, const QString& title, QWidget* parent)
    : QWidget(parent), slot_(slot), title_(title) {
    setFixedSize(TileWidth, thumbnailBox().height() + Gap + CaptionHeight);
    setAcceptDrops(true);
    // The card's name in two lines under its picture, smaller where a long word needs it, and
    // broken inside a word that is too long even so.
    captionFont_ = font();
    const QRect caption(0, 0, TileWidth, 1000);
    for (int pixels = CaptionPixels; pixels >= SmallestCaption; --pixels) {
        captionFont_.setPixelSize(pixels);
        const QRect needed =
            QFontMetrics(captionFont_).boundingRect(caption, captionFlags_, title_);
        if (needed.width() <= TileWidth && needed.height() <= CaptionHeight) return;
    }
    captionFlags_ = (captionFlags_ & ~Qt::TextWordWrap) | Qt::TextWrapAnywhere;
}

void ImportSlotTile::setPicture(int picture, const QPixmap& thumbnail, const QString& fileName,
                                bool needed) {
    picture_ = picture;
    thumbnail_ = thumbnail;
    needed_ = needed;
    setToolTip(fileName.isEmpty() ? title_ : title_ + u'\n' + fileName);
    setCursor(picture >= 0 ? Qt::OpenHandCursor : Qt::ArrowCursor);
    update();
}

void ImportSlotTile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect box((width() - thumbnailBox().width()) / 2, 0, thumbnailBox().width(),
                    thumbnailBox().height());
    if (dropTarget_) p.fillRect(rect(), palette().highlight());
    if (picture_ >= 0 && !thumbnail_.isNull()) {
        const QSize shown = thumbnail_.deviceIndependentSize().toSize();
        p.drawPixmap(QRect(box.center() - QPoint(shown.width() / 2, shown.height() / 2), shown),
                     thumbnail_);
    } else {
        QPen pen(needed_ && picture_ < 0 ? QColor(200, 40, 40) : palette().mid().color(), 1,
                 picture_ >= 0 ? Qt::SolidLine : Qt::DashLine);
        p.setPen(pen);
        p.drawRect(box.adjusted(0, 0, -1, -1));
    }
    p.setFont(captionFont_);
    p.setPen(palette().color(dropTarget_ ? QPalette::HighlightedText : QPalette::WindowText));
    p.drawText(QRect(0, box.bottom() + 1 + Gap, width(), CaptionHeight), captionFlags_, title_);
}

void ImportSlotTile::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressedAt_ = event->position().toPoint();
}

void ImportSlotTile::mouseMoveEvent(QMouseEvent* event) {
    if (picture_ < 0 || !(event->buttons() & Qt::LeftButton)) return;
    if ((event->position().toPoint() - pressedAt_).manhattanLength() <
        QApplication::startDragDistance())
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(importPictureMime(picture_));
    if (!thumbnail_.isNull()) drag->setPixmap(thumbnail_);
    drag->exec(Qt::MoveAction);
}

void ImportSlotTile::dragEnterEvent(QDragEnterEvent* event) {
    if (importPictureOf(event->mimeData()) < 0) return;
    event->acceptProposedAction();
    dropTarget_ = true;
    update();
}

void ImportSlotTile::dragLeaveEvent(QDragLeaveEvent*) {
    dropTarget_ = false;
    update();
}

void ImportSlotTile::dropEvent(QDropEvent* event) {
    dropTarget_ = false;
    update();
    const int picture = importPictureOf(event->mimeData());
    if (picture < 0) return;
    event->acceptProposedAction();
    emit dropped(picture, slot_);
}

ImportPictureList::ImportPictureList(QWidget* parent) : QListWidget(parent) {
    // Small pictures with their names and why they are not placed, running on to the right.
    setViewMode(QListView::ListMode);
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setSpacing(2);
    setIconSize(QSize(24, 40));
    // One row: an item is the picture beside its two lines of text.
    setFixedHeight(iconSize().height() + 16 + 2 * frameWidth() +
                   horizontalScrollBar()->sizeHint().height());
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

// The list's own drag would take the item out of the list once it is dropped elsewhere; the
// dialog fills the list afresh from the plan instead.
void ImportPictureList::startDrag(Qt::DropActions) {
    const QListWidgetItem* item = currentItem();
    if (!item) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(importPictureMime(item->data(Qt::UserRole).toInt()));
    drag->setPixmap(item->icon().pixmap(iconSize()));
    drag->exec(Qt::MoveAction);
}

void ImportPictureList::dragEnterEvent(QDragEnterEvent* event) {
    if (importPictureOf(event->mimeData()) >= 0) event->acceptProposedAction();
}

void ImportPictureList::dragMoveEvent(QDragMoveEvent* event) {
    if (importPictureOf(event->mimeData()) >= 0) event->acceptProposedAction();
}

void ImportPictureList::dropEvent(QDropEvent* event) {
    const int picture = importPictureOf(event->mimeData());
    if (picture < 0) return;
    event->acceptProposedAction();
    emit dropped(picture);
}

} // namespace ui
