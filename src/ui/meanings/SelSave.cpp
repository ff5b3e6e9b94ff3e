#include "SelSave.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

TForm13::TForm13(const Request& request, QWidget* parent) : QDialog(parent) {
    setWindowTitle(request.caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    CheckBox1 = new QCheckBox(request.saveWithDeck, this);
    CheckBox1->setChecked(request.choice.savethis);
    CheckBox2 = new QCheckBox(request.saveAsDefault, this);
    CheckBox2->setChecked(request.choice.saveall);
    Button1 = new QPushButton(request.ok, this);
    Button1->setDefault(true);
    Button1->setMinimumWidth(75);
    Button2 = new QPushButton(request.cancel, this);
    Button2->setMinimumWidth(75);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(10);
    layout->addWidget(CheckBox1);
    layout->addWidget(CheckBox2);
    layout->addSpacing(4);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(260);

    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // With neither box ticked OK would save nothing while the text counted as saved.
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm13::enableOk);
    connect(CheckBox2, &QCheckBox::toggled, this, &TForm13::enableOk);
    enableOk();
}

void TForm13::enableOk() {
    Button1->setEnabled(CheckBox1->isChecked() || CheckBox2->isChecked());
}

core::SaveChoice TForm13::choice() const {
    return {CheckBox1->isChecked(), CheckBox2->isChecked()};
}

} // namespace ui
