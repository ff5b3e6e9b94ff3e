#include "ExplForm.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

TForm7::TForm7(const Request& request, QWidget* parent)
    : QDialog(parent), quername(request.quername) {
    setWindowTitle(request.caption);
    Edit1 = new QLineEdit(request.text, this);
    Edit1->setMinimumWidth(249);
    CheckBox1 = new QCheckBox(request.significatorMark, this);
    // A significator is the querent's card: ticking the box makes the position one, and its
    // explanation the querent's; unticking gives back what was typed before.
    CheckBox1->setVisible(!request.namespread);
    auto* buttons = new QDialogButtonBox(this);
    Button1 = buttons->addButton(request.ok, QDialogButtonBox::AcceptRole);
    Button2 = buttons->addButton(request.cancel, QDialogButtonBox::RejectRole);
    Button1->setDefault(true);
    for (QPushButton* b : {Button1, Button2})
        b->setMinimumWidth(75);

    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(8, 16, 8, 8);
    all->setSpacing(10);
    all->addWidget(Edit1);
    all->addWidget(CheckBox1);
    all->addWidget(buttons);
    all->setSizeConstraint(QLayout::SetFixedSize);

    connect(CheckBox1, &QCheckBox::toggled, this, &TForm7::CheckBox1Click);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in the edit box is OK (the default button), Esc is Cancel.
    connect(Edit1, &QLineEdit::returnPressed, this, &QDialog::accept);

    if (!request.namespread && request.significator) CheckBox1->setChecked(true);
    Edit1->setFocus();
    Edit1->selectAll();
}

void TForm7::CheckBox1Click(bool checked) {
    if (checked) {
        typed_ = Edit1->text();
        Edit1->setText(quername);
    } else if (Edit1->text() == quername) {
        Edit1->setText(typed_);
    }
    Edit1->setEnabled(!checked);
    if (!checked) Edit1->setFocus();
}

QString TForm7::text() const {
    return Edit1->text();
}

bool TForm7::significator() const {
    return CheckBox1->isChecked();
}

} // namespace ui
