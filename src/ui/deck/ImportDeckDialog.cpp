#include "ImportDeckDialog.h"

#include "core/app/DeckImport.h"
#include "core/deck/PictureCache.h"
#include "core/lang/InterfaceTexts.h"
#include "ui/deck/ImportTiles.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace ui {
namespace {

using core::DeckImportPlan;
using core::Text;

constexpr int Columns = 14;
constexpr int ListedMissing = 8; // missing cards named in the status line; the rest are counted

// Where a slot stands in the grid: the Major Arcana in two rows with the extra card and the back
// at the end of the second, then one row per suit.
QPoint gridPlace(int slot) {
    if (slot == DeckImportPlan::BackSlot) return {Columns - 1, 1};
    if (slot == core::ExtraCard) return {Columns - 2, 1};
    if (slot < core::MajorCount) return {slot % Columns, slot / Columns};
    const int minor = slot - core::MajorCount;
    return {minor % Columns, 2 + minor / Columns};
}

} // namespace

ImportDeckDialog::ImportDeckDialog(Request request, const core::InterfaceTexts& texts,
                                   QWidget* parent)
    : QDialog(parent), r_(std::move(request)), texts_(texts) {
    setWindowTitle(texts.text(Text::ImportCaption));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);

    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel(texts.text(Text::ImportDeckName), this);
    nameEdit = new QLineEdit(r_.name, this);
    nameLabel->setBuddy(nameEdit);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(nameEdit, 1);
    layout->addLayout(nameRow);

    auto* hint = new QLabel(texts.text(Text::ImportHint), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    auto* content = new QWidget;
    auto* gridLayout = new QGridLayout(content);
    gridLayout->setHorizontalSpacing(2);
    gridLayout->setVerticalSpacing(4);
    gridLayout->setContentsMargins(4, 4, 4, 4);
    for (int slot = 0; slot < DeckImportPlan::SlotCount; ++slot) {
        auto* tile = new ImportSlotTile(slot, r_.slotTitles.value(slot), content);
        const QPoint at = gridPlace(slot);
        gridLayout->addWidget(tile, at.y(), at.x());
        connect(tile, &ImportSlotTile::dropped, this, &ImportDeckDialog::place);
        tiles[size_t(slot)] = tile;
    }
    grid_ = new QScrollArea(this);
    grid_->setWidget(content);
    grid_->setWidgetResizable(false);
    grid_->setAlignment(Qt::AlignHCenter);
    layout->addWidget(grid_, 1);

    layout->addWidget(new QLabel(texts.text(Text::ImportNotPlaced), this));
    pictureList = new ImportPictureList(this);
    connect(pictureList, &ImportPictureList::dropped, this, &ImportDeckDialog::unplace);
    layout->addWidget(pictureList);

    // What is still missing stands beside Import, and gives way to the progress while writing.
    auto* buttons = new QHBoxLayout;
    missingLabel = new QLabel(this);
    missingLabel->setWordWrap(true);
    buttons->addWidget(missingLabel, 1);
    progressBar_ = new QProgressBar(this);
    progressBar_->setFormat(texts.text(Text::ImportWriting));
    progressBar_->hide();
    buttons->addWidget(progressBar_, 1);
    importButton = new QPushButton(texts.text(Text::ImportButton), this);
    importButton->setDefault(true);
    cancelButton_ = new QPushButton(texts.text(Text::Cancel), this);
    buttons->addWidget(importButton);
    buttons->addWidget(cancelButton_);
    layout->addLayout(buttons);
    connect(importButton, &QPushButton::clicked, this, &ImportDeckDialog::startImport);
    connect(cancelButton_, &QPushButton::clicked, this, &ImportDeckDialog::reject);
    connect(nameEdit, &QLineEdit::textChanged, this, &ImportDeckDialog::refresh);

    // The whole grid when the screen has room for it, else as much as fits.
    content->adjustSize();
    const QScreen* shown = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize room = shown ? shown->availableGeometry().size() - QSize(40, 60) : QSize(1000, 700);
    const QSize wanted(content->width() + grid_->verticalScrollBar()->sizeHint().width() + 40,
                       sizeHint().height() + content->height());
    resize(wanted.boundedTo(room));

    refresh();
    loadThumbnails();
}

ImportDeckDialog::~ImportDeckDialog() {
    closing_ = true;
    loader_.clear();
    loader_.waitForDone();
    if (writer_) {
        progress_.cancelled = true;
        writer_->wait();
        delete writer_;
    }
}

void ImportDeckDialog::place(int picture, int slot) {
    r_.plan.place(picture, slot);
    refresh();
}

void ImportDeckDialog::unplace(int picture) {
    r_.plan.unplace(picture);
    refresh();
}

void ImportDeckDialog::refresh() {
    const auto& pictures = r_.plan.pictures();
    for (int slot = 0; slot < DeckImportPlan::SlotCount; ++slot) {
        const int picture = r_.plan.pictureAt(slot);
        tiles[size_t(slot)]->setPicture(picture, thumbnails_.value(picture),
                                        picture >= 0 ? pictures[picture].fileName : QString(),
                                        slot < core::FullDeckCount);
    }

    const int scrolled = pictureList->horizontalScrollBar()->value();
    const int scrolledDown = pictureList->verticalScrollBar()->value();
    pictureList->clear();
    for (int i : r_.plan.unplaced()) {
        const core::ImportPicture& p = pictures[i];
        QString why = core::importProblemText(texts_, p.problem);
        if (p.problem == core::ImportPicture::Problem::SameCard)
            why += QStringLiteral(" (") + r_.slotTitles.value(p.claimed) + u')';
        const QString text = why.isEmpty() ? p.fileName : p.fileName + u'\n' + why;
        auto* item = new QListWidgetItem(text, pictureList);
        item->setData(Qt::UserRole, i);
        item->setToolTip(text);
        if (const QPixmap thumbnail = thumbnails_.value(i); !thumbnail.isNull())
            item->setIcon(thumbnail);
        if (!p.placeable()) item->setFlags(item->flags() & ~Qt::ItemIsDragEnabled);
    }
    pictureList->horizontalScrollBar()->setValue(scrolled);
    pictureList->verticalScrollBar()->setValue(scrolledDown);

    const QList<int> missing = r_.plan.missingCards();
    if (missing.isEmpty()) {
        missingLabel->setText(texts_.text(Text::ImportAllPlaced));
    } else {
        QStringList names;
        for (int card : missing.mid(0, ListedMissing))
            names << r_.slotTitles.value(card);
        QString text = texts_.text(Text::ImportMissing) + u' ' + names.join(QStringLiteral(", "));
        if (missing.size() > ListedMissing) text += QStringLiteral(", … (%1)").arg(missing.size());
        missingLabel->setText(text);
    }
    importButton->setEnabled(!writer_ && missing.isEmpty() &&
                             !nameEdit->text().trimmed().isEmpty());
}

void ImportDeckDialog::loadThumbnails() {
    // Decoded away from the window, each at the size it is shown, so the grid is there at once
    // and fills in.
    const QSize box = ImportSlotTile::thumbnailBox() * devicePixelRatioF();
    const auto& pictures = r_.plan.pictures();
    for (int i = 0; i < pictures.size(); ++i) {
        if (!pictures[i].placeable()) continue;
        const QString path = pictures[i].path;
        const QSize size = pictures[i].size.scaled(box, Qt::KeepAspectRatio).expandedTo({1, 1});
        loader_.start([this, i, path, size] {
            if (closing_) return;
            const QImage image = core::decodePicture(path, size);
            QMetaObject::invokeMethod(
                this, [this, i, image] { thumbnailLoaded(i, image); }, Qt::QueuedConnection);
        });
    }
}

void ImportDeckDialog::thumbnailLoaded(int picture, const QImage& image) {
    if (image.isNull()) {
        // Not a picture after all: it can be no card.
        if (!writer_) r_.plan.markUnreadable(picture);
        refresh();
        return;
    }
    QPixmap thumbnail = QPixmap::fromImage(image);
    thumbnail.setDevicePixelRatio(devicePixelRatioF());
    thumbnails_.insert(picture, thumbnail);
    if (const int slot = r_.plan.slotOf(picture); slot >= 0) {
        tiles[size_t(slot)]->setPicture(picture, thumbnail, r_.plan.pictures()[picture].fileName,
                                        slot < core::FullDeckCount);
        return;
    }
    for (int row = 0; row < pictureList->count(); ++row)
        if (QListWidgetItem* item = pictureList->item(row);
            item->data(Qt::UserRole).toInt() == picture)
            item->setIcon(thumbnail);
}

void ImportDeckDialog::startImport() {
    if (writer_ || !r_.plan.complete()) return;
    const QString name = nameEdit->text().trimmed();
    if (!core::isDeckName(name)) {
        if (r_.showMessage) r_.showMessage(texts_.text(Text::ImportBadName));
        return;
    }
    bool replace = false;
    if (r_.deckExists && r_.deckExists(name)) {
        const QString question = texts_.text(Text::ImportDeckExists).arg(name) + u'\n' +
                                 texts_.text(Text::ImportReplace);
        if (!r_.confirmReplace || !r_.confirmReplace(question)) return;
        replace = true;
    }
    int count = 0;
    for (int slot = 0; slot < DeckImportPlan::SlotCount; ++slot)
        count += r_.plan.pictureAt(slot) >= 0 ? 1 : 0;
    progress_.done = 0;
    progress_.cancelled = false;
    progressBar_->setRange(0, count);
    progressBar_->setValue(0);
    writing_ = name;
    writer_ = QThread::create([this, name, replace] {
        outcome_ = core::writeImportedDeck(r_.plan, r_.picsFolder, name, replace, &progress_);
    });
    auto* tick = new QTimer(writer_);
    connect(tick, &QTimer::timeout, progressBar_,
            [this] { progressBar_->setValue(progress_.done); });
    connect(writer_, &QThread::finished, this, &ImportDeckDialog::importFinished);
    setWriting(true);
    tick->start(100);
    writer_->start();
}

void ImportDeckDialog::importFinished() {
    writer_->wait();
    delete writer_; // and its timer
    writer_ = nullptr;
    setWriting(false);
    if (outcome_.ok()) {
        imported_ = writing_;
        accept();
        return;
    }
    if (outcome_.failure != core::ImportOutcome::Failure::Cancelled && r_.showMessage)
        r_.showMessage(core::importFailureText(texts_, outcome_));
}

void ImportDeckDialog::setWriting(bool writing) {
    nameEdit->setEnabled(!writing);
    grid_->setEnabled(!writing);
    pictureList->setEnabled(!writing);
    progressBar_->setVisible(writing);
    missingLabel->setVisible(!writing);
    refresh();
}

void ImportDeckDialog::reject() {
    // Cancel while the deck is written stops the writing; nothing is left behind.
    if (writer_) {
        progress_.cancelled = true;
        return;
    }
    QDialog::reject();
}

} // namespace ui
