#include "SeCard.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ui {

TForm11::TForm11(const Request& request, QWidget* parent)
    : ListChoiceDialog(request.caption,
                       {QSize(375, 327), QRect(8, 8, 177, 305), QRect(200, 288, 75, 25),
                        QRect(288, 288, 75, 25), QRect(8, 8, 177, 121)},
                       request.ok, request.cancel, parent),
      cards_(request.cards), picture_(request.picture) {
    RadioGroup1 = new QGroupBox(request.orientationGroup, this);
    straightButton = new QRadioButton(request.straight, RadioGroup1);
    reversedButton = new QRadioButton(request.reversed, RadioGroup1);
    auto* orientation = new QVBoxLayout(RadioGroup1);
    orientation->addWidget(straightButton);
    orientation->addWidget(reversedButton);
    straightButton->setChecked(true);
    RadioGroup1->setVisible(request.orientation);

    Image1 = new QLabel(this);
    Image1->setScaledContents(true);
    Image1->setFixedSize(request.orientation ? QSize(113, 185) : QSize(161, 257));
    Image1->hide();
    if (request.orientation) addBeside(RadioGroup1);
    addBeside(Image1);

    // The position's explanation above the list and what is beside it, wrapped, never cut.
    positionText = new QLabel(request.position, this);
    positionText->setWordWrap(true);
    positionText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    positionText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = positionText->font();
    bold.setBold(true);
    positionText->setFont(bold);
    positionText->setVisible(!request.position.isEmpty());
    if (auto* whole = qobject_cast<QBoxLayout*>(layout())) whole->insertWidget(0, positionText);
    // A long explanation takes the lines it needs: the window grows to show it whole.
    resize(sizeHint().expandedTo(minimumSize()));

    connect(reversedButton, &QRadioButton::toggled, this, &TForm11::showPreview);
    setEntries(request.titles, -1);
    if (request.preselect >= 0) ClickQuer(request.preselect);
}

void TForm11::selected(int) {
    showPreview();
}

void TForm11::showPreview() {
    const int row = selectedRow();
    if (!picture_ || row < 0 || row >= cards_.size()) return;
    const QImage preview = picture_(cards_[row], Image1->size(), reversedButton->isChecked());
    if (preview.isNull()) return;
    Image1->setPixmap(QPixmap::fromImage(preview));
    Image1->show();
}

bool TForm11::choose(int row) {
    if (row < 0 || row >= cards_.size()) return false;
    inputnum = cards_[row];
    inputrev = reversedButton->isChecked();
    return true;
}

void TForm11::ClickQuer(int actnum) {
    const int entry = int(cards_.indexOf(actnum));
    if (entry < 0 || entry >= ListBox1->count()) return;
    ListBox1->setCurrentRow(entry);
    ListBox1->scrollToItem(ListBox1->item(entry), QAbstractItemView::PositionAtCenter);
}

} // namespace ui
