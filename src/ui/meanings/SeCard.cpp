#include "SeCard.h"

#include "core/app/ProgramState.h"
#include "core/deck/CardFiles.h"
#include "core/deck/PictureCache.h"
#include "core/meanings/SelectCardList.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ui {

TForm11::TForm11(const core::ProgramState& state, bool inputList, core::PictureCache& pictures,
                 QWidget* parent)
    : QDialog(parent), state_(state), pictures_(pictures), inputList_(inputList) {
    setWindowTitle(QStringLiteral("Select card"));
    setFixedSize(375, 327);
    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(8, 8, 177, 305);
    // The window font, not a fixed-pitch one: long titles fit the list without a scroll bar.
    QFont listFont = ListBox1->font();
    listFont.setPixelSize(12);
    ListBox1->setFont(listFont);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setTextElideMode(Qt::ElideRight);

    RadioGroup1 = new QGroupBox(QStringLiteral("Position"), this);
    RadioGroup1->setGeometry(208, 8, 145, 73);
    straightButton = new QRadioButton(QStringLiteral("Straight"), RadioGroup1);
    reversedButton = new QRadioButton(QStringLiteral("Reversed"), RadioGroup1);
    auto* layout = new QVBoxLayout(RadioGroup1);
    layout->addWidget(straightButton);
    layout->addWidget(reversedButton);
    straightButton->setChecked(true);

    Image1 = new QLabel(this);
    Image1->setGeometry(200, 16, 161, 257);
    Image1->setScaledContents(true);
    Image1->hide();

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(200, 288, 75, 25);
    Button1->setDefault(true);
    Button1->setEnabled(false);
    Button2 = new QPushButton(QStringLiteral("Cancel"), this);
    Button2->setGeometry(288, 288, 75, 25);

    cards_ = core::selectCardEntries(inputList, state.nc, state.Strength11);
    for (int card : cards_)
        ListBox1->addItem(card >= 0 && card < core::MaxCards ? state.CdTitle[card] : QString());

    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TForm11::ListBox1Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TForm11::ListBox1DblClick);
    connect(Button1, &QPushButton::clicked, this, &TForm11::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

int TForm11::selectedCard() const {
    const int row = ListBox1->currentRow();
    if (row < 0 || row >= cards_.size() || ListBox1->selectedItems().isEmpty()) return -1;
    return cards_[row];
}

void TForm11::ListBox1Click() {
    const int card = selectedCard();
    if (card < 0) return;
    Button1->setEnabled(true);
    const QImage picture = pictures_.picture(
        core::cardPicturePath(state_.TarotDir, state_.DeskName, card), Image1->size());
    if (picture.isNull()) return;
    Image1->setPixmap(QPixmap::fromImage(picture));
    Image1->show();
}

void TForm11::ListBox1DblClick() {
    if (selectedCard() >= 0) Button1Click();
}

void TForm11::Button1Click() {
    const int card = selectedCard();
    if (card < 0) return;
    inputnum = card;
    inputrev = reversedButton->isChecked();
    accept();
}

void TForm11::ClickQuer(int actnum) {
    const int entry = core::significatorEntry(actnum, state_.Strength11);
    if (entry < 0 || entry >= ListBox1->count()) return;
    ListBox1->setCurrentRow(entry);
    ListBox1->scrollToItem(ListBox1->item(entry), QAbstractItemView::PositionAtCenter);
    ListBox1Click();
}

} // namespace ui
