#include "ListChoiceDialog.h"

#include "ui/common/ButtonRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace {
// What a window frame puts beside its title: the icon and the close, maximise and minimise
// buttons.
constexpr int TitleBarExtras = 140;
} // namespace

ListChoiceDialog::ListChoiceDialog(const QString& caption, const Layout& layout, const QString& ok,
                                   const QString& cancel, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(caption);
    ListBox1 = new QListWidget(this);
    ListBox1->setMinimumSize(layout.list.size());
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The window font at 12 pixels: long titles fit the list without a scroll bar.
    QFont listFont = ListBox1->font();
    listFont.setPixelSize(12);
    ListBox1->setFont(listFont);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setTextElideMode(Qt::ElideRight);
    Button1 = new QPushButton(ok, this);
    Button1->setDefault(true);
    Button1->setEnabled(false);
    Button2 = new QPushButton(cancel, this);
    Label1 = new QLabel(this);
    Label1->setMinimumWidth(layout.list.width());
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont big = Label1->font();
    big.setPixelSize(16);
    Label1->setFont(big);
    Label1->hide();

    // The list (or the notice in its place) at the left, what a dialog shows beside it at the
    // right, the buttons in the middle below. The window is as large as its design at least and
    // grows with its captions.
    beside_ = new QVBoxLayout;
    beside_->setSpacing(15);
    // The room the design leaves at the right of the list stays free for what is shown there.
    const int room = layout.size.width() - layout.list.right() - 1 - 2 * 16;
    room_ = new QSpacerItem(std::max(room, 0), 0, QSizePolicy::Fixed);
    beside_->addSpacerItem(room_);
    beside_->addStretch();
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(ListBox1);
    top->addWidget(Label1, 1);
    top->addLayout(beside_);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(16, 16, 16, 8);
    whole->setSpacing(15);
    whole->addLayout(top, 1);
    whole->addLayout(centredButtons({Button1, Button2}, layout.ok.width(),
                                    layout.cancel.left() - layout.ok.right() - 1));
    // The title bar shows the whole caption: room for it in a bold face, with the frame's icon
    // and buttons beside it, as far as the screen allows.
    QFont titleFont = font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(caption) + TitleBarExtras;
    const QScreen* shown = screen();
    const int widest = shown ? shown->availableGeometry().width() : titleWidth;
    setMinimumSize(std::max(layout.size.width(), std::min(titleWidth, widest)),
                   layout.size.height());
    resize(minimumSize());

    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &ListChoiceDialog::ListBox1Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &ListChoiceDialog::ListBox1DblClick);
    connect(Button1, &QPushButton::clicked, this, &ListChoiceDialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void ListChoiceDialog::addBeside(QWidget* widget) {
    beside_->insertWidget(beside_->count() - 1, widget); // above the stretch
}

void ListChoiceDialog::setEntries(const QStringList& entries, int row) {
    ListBox1->clear();
    ListBox1->addItems(entries);
    if (row >= 0 && row < ListBox1->count()) {
        ListBox1->setCurrentRow(row);
        ListBox1->scrollToItem(ListBox1->item(row), QAbstractItemView::PositionAtCenter);
    }
}

void ListChoiceDialog::showNotice(const QString& text) {
    ListBox1->hide();
    Button2->hide();
    Label1->setText(text);
    Label1->show();
    room_->changeSize(0, 0, QSizePolicy::Fixed); // the notice takes the whole width
    beside_->invalidate();
    Button1->setEnabled(true);
}

int ListChoiceDialog::selectedRow() const {
    if (ListBox1->isHidden() || ListBox1->selectedItems().isEmpty()) return -1;
    return ListBox1->currentRow();
}

void ListChoiceDialog::ListBox1Click() {
    const int row = selectedRow();
    if (row < 0) return;
    Button1->setEnabled(true);
    selected(row);
}

void ListChoiceDialog::ListBox1DblClick() {
    if (selectedRow() >= 0) Button1Click();
}

void ListChoiceDialog::Button1Click() {
    const int row = selectedRow();
    if (row < 0 && !ListBox1->isHidden()) return;
    if (choose(row)) accept();
}

} // namespace ui
