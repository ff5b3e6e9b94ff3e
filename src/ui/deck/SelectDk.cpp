#include "SelectDk.h"

#include "core/app/ProgramState.h"
#include "core/deck/DeckChoice.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ui {

namespace {

QGroupBox* radioGroup(QWidget* parent, const QString& caption, const QRect& place,
                      QRadioButton*& first, QRadioButton*& second, const QString& firstText,
                      const QString& secondText) {
    auto* group = new QGroupBox(caption, parent);
    group->setGeometry(place);
    first = new QRadioButton(firstText, group);
    second = new QRadioButton(secondText, group);
    auto* layout = new QVBoxLayout(group);
    // The group is only 65 pixels high: keep both items clear of its frame.
    layout->setContentsMargins(8, 2, 8, 2);
    layout->setSpacing(0);
    layout->addWidget(first);
    layout->addWidget(second);
    return group;
}

} // namespace

TForm3::TForm3(core::ProgramState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setWindowTitle(state.text(19));
    setFixedSize(439, 284);
    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(16, 16, 201, 225);
    RadioGroup1 = radioGroup(this, state.text(40), QRect(240, 16, 185, 65), traditionalButton,
                             newAgeButton, state.text(42), state.text(43));
    RadioGroup2 = radioGroup(this, state.text(41), QRect(240, 96, 185, 65), viiiButton, xiButton,
                             QStringLiteral("VIII"), QStringLiteral("XI"));
    Button1 = new QPushButton(state.text(0), this);
    Button1->setGeometry(128, 256, 75, 25);
    Button1->setDefault(true);
    Button1->setEnabled(false);
    Button2 = new QPushButton(state.text(1), this);
    Button2->setGeometry(232, 256, 75, 25);
    Label1 = new QLabel(QStringLiteral("Desks were not found."), this);
    Label1->setGeometry(16, 24, 409, 113);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont big = Label1->font();
    big.setPixelSize(16);
    Label1->setFont(big);
    QPalette black = Label1->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(black);
    Label1->hide();

    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TForm3::ListBox1Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TForm3::ListBox1DblClick);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // Esc cancels from the list and the Cancel button only.
    ListBox1->installEventFilter(this);
    Button2->installEventFilter(this);

    const QStringList decks = core::deckEntries(state.TarotDir);
    if (decks.isEmpty()) {
        ListBox1->hide();
        Button2->hide();
        RadioGroup1->hide();
        RadioGroup2->hide();
        Label1->setText(Label1->text() + QStringLiteral("\r\nMake sure that the \"Pics\" directory "
                                                        "exists and contains images."));
        Label1->show();
        Button1->move((width() - Button1->width()) / 2 - 6, Button1->y());
        Button1->setEnabled(true);
    } else {
        ListBox1->addItems(decks);
        const int selected = decks.indexOf(state.DeskName);
        if (selected >= 0) {
            ListBox1->setCurrentRow(selected);
            ListBox1->scrollToItem(ListBox1->item(selected));
            Button1->setEnabled(true);
        }
    }
    (state.ThalmerStyle ? newAgeButton : traditionalButton)->setChecked(true);
    (state.Strength11 ? xiButton : viiiButton)->setChecked(true);
}

void TForm3::ListBox1Click() {
    if (ListBox1->currentRow() >= 0 && !ListBox1->selectedItems().isEmpty())
        Button1->setEnabled(true);
}

void TForm3::ListBox1DblClick() {
    if (ListBox1->currentRow() >= 0 && !ListBox1->selectedItems().isEmpty()) Button1Click();
}

void TForm3::Button1Click() {
    QString deck = state_.DeskName;
    if (!ListBox1->isHidden()) {
        const QListWidgetItem* item = ListBox1->currentItem();
        if (!item || !item->isSelected()) return;
        deck = item->text();
    }
    core::applyDeckChoice(state_, deck, newAgeButton->isChecked(), xiButton->isChecked());
    accept();
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TForm3::keyPressEvent(QKeyEvent* event) {
    // Elsewhere (the option buttons, OK) Esc does nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace ui
