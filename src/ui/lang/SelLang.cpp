#include "SelLang.h"

#include "core/app/ProgramState.h"
#include "core/lang/LanguageChoice.h"

#include <QListWidget>
#include <QPushButton>

namespace ui {

TForm20::TForm20(core::ProgramState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setWindowTitle(state.text(130));
    setFixedSize(247, 289);
    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(16, 16, 217, 225);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Button1 = new QPushButton(state.text(0), this);
    Button1->setGeometry(40, 256, 75, 25);
    Button1->setDefault(true);
    Button1->setEnabled(false);
    Button2 = new QPushButton(state.text(1), this);
    Button2->setGeometry(136, 256, 75, 25);

    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TForm20::ListBox1Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TForm20::ListBox1DblClick);
    connect(Button1, &QPushButton::clicked, this, &TForm20::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    const QStringList packs = core::languageEntries(state.TarotDir);
    ListBox1->addItems(packs);
    const int selected = packs.indexOf(state.langu);
    if (selected >= 0) {
        ListBox1->setCurrentRow(selected);
        ListBox1->scrollToItem(ListBox1->item(selected));
        Button1->setEnabled(true);
    }
}

void TForm20::ListBox1Click() {
    if (ListBox1->currentItem() && !ListBox1->selectedItems().isEmpty()) Button1->setEnabled(true);
}

void TForm20::ListBox1DblClick() {
    if (ListBox1->currentItem() && !ListBox1->selectedItems().isEmpty()) Button1Click();
}

void TForm20::Button1Click() {
    const QListWidgetItem* item = ListBox1->currentItem();
    if (!item || !item->isSelected()) return;
    state_.langu = item->text();
    accept();
}

} // namespace ui
