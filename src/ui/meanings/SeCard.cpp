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
    RadioGroup1->setGeometry(208, 8, 145, 73);
    straightButton = new QRadioButton(request.straight, RadioGroup1);
    reversedButton = new QRadioButton(request.reversed, RadioGroup1);
    auto* layout = new QVBoxLayout(RadioGroup1);
    layout->addWidget(straightButton);
    layout->addWidget(reversedButton);
    straightButton->setChecked(true);

    Image1 = new QLabel(this);
    Image1->setScaledContents(true);
    Image1->hide();
    if (request.orientation) {
        Image1->setGeometry(224, 88, 113, 185);
    } else {
        RadioGroup1->hide();
        Image1->setGeometry(200, 16, 161, 257);
    }
    setEntries(request.titles, -1);
    if (request.preselect >= 0) ClickQuer(request.preselect);
}

void TForm11::selected(int row) {
    if (!picture_ || row < 0 || row >= cards_.size()) return;
    const QImage preview = picture_(cards_[row], Image1->size());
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
