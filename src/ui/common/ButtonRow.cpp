#include "ButtonRow.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace ui {

QHBoxLayout* centredButtons(std::initializer_list<QPushButton*> buttons, int minWidth, int gap) {
    auto* row = new QHBoxLayout;
    row->setSpacing(gap);
    row->addStretch();
    for (QPushButton* button : buttons) {
        button->setMinimumWidth(minWidth);
        row->addWidget(button);
    }
    row->addStretch();
    return row;
}

} // namespace ui
