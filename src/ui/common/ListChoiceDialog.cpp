#include "ListChoiceDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace ui {

ListChoiceDialog::ListChoiceDialog(const QString& caption, const Layout& layout, const QString& ok,
                                   const QString& cancel, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(caption);
    setFixedSize(layout.size);
    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(layout.list);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The window font at 12 pixels: long titles fit the list without a scroll bar.
    QFont listFont = ListBox1->font();
    listFont.setPixelSize(12);
    ListBox1->setFont(listFont);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setTextElideMode(Qt::ElideRight);
    Button1 = new QPushButton(ok, this);
    Button1->setGeometry(layout.ok);
    Button1->setDefault(true);
    Button1->setEnabled(false);
    Button2 = new QPushButton(cancel, this);
    Button2->setGeometry(layout.cancel);
    Label1 = new QLabel(this);
    Label1->setGeometry(layout.notice);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont big = Label1->font();
    big.setPixelSize(16);
    Label1->setFont(big);
    Label1->hide();

    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &ListChoiceDialog::ListBox1Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &ListChoiceDialog::ListBox1DblClick);
    connect(Button1, &QPushButton::clicked, this, &ListChoiceDialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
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
    Button1->move((width() - Button1->width()) / 2 - 6, Button1->y());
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
