#include "SelectSp.h"

#include "core/app/ProgramState.h"
#include "core/spreads/Catalogue.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace ui {

TForm2::TForm2(const core::ProgramState& state, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Select spread"));
    setFixedSize(281, 361);
    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(16, 16, 249, 289);
    // The window font, not a fixed-pitch one: long titles fit the list without a scroll bar.
    QFont listFont = ListBox1->font();
    listFont.setPixelSize(12);
    ListBox1->setFont(listFont);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setTextElideMode(Qt::ElideRight);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(56, 328, 75, 25);
    Button1->setDefault(true);
    Button1->setEnabled(false);
    Button2 = new QPushButton(QStringLiteral("Cancel"), this);
    Button2->setGeometry(152, 328, 75, 25);
    Label1 = new QLabel(QStringLiteral("Layouts were not found."), this);
    Label1->setGeometry(16, 24, 249, 121);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont big = Label1->font();
    big.setPixelSize(16);
    Label1->setFont(big);
    Label1->hide();

    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TForm2::ListBox1Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TForm2::ListBox1DblClick);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    if (state.Spreads.isEmpty()) {
        Button2->hide();
        ListBox1->hide();
        Label1->setText(state.text(119) + QStringLiteral("\r\n") + state.text(120));
        Label1->show();
        Button1->move((width() - Button1->width()) / 2 - 6, Button1->y());
        Button1->setEnabled(true);
        return;
    }
    int selected = -1;
    for (int i = 0; i < state.Spreads.size(); ++i) {
        RealBox << state.Spreads[i];
        ListBox1->addItem(core::GiveSpreadName(state, state.Spreads[i]));
        if (state.Spreads[i] == state.sprName) selected = i;
    }
    if (selected >= 0) {
        ListBox1->setCurrentRow(selected);
        ListBox1->scrollToItem(ListBox1->item(selected));
        Button1->setEnabled(true);
    }
}

void TForm2::ListBox1Click() {
    if (ListBox1->currentRow() >= 0 && !ListBox1->selectedItems().isEmpty())
        Button1->setEnabled(true);
}

void TForm2::ListBox1DblClick() {
    if (ListBox1->currentRow() >= 0) Button1Click();
}

void TForm2::Button1Click() {
    if (!ListBox1->isHidden()) {
        const int row = ListBox1->currentRow();
        if (row < 0 || row >= RealBox.size()) return;
        chosen = RealBox[row];
    }
    accept();
}

} // namespace ui
