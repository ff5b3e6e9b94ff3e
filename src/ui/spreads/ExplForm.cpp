#include "ExplForm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace ui {

TForm7::TForm7(const Request& request, QWidget* parent)
    : QDialog(parent), quername(request.quername) {
    setWindowTitle(request.caption);
    setFixedSize(266, 112);
    Edit1 = new QLineEdit(request.text, this);
    Edit1->setGeometry(8, 16, 249, 21);
    CheckBox1 = new QCheckBox(request.significatorMark, this);
    CheckBox1->setGeometry(8, 48, 249, 17);
    QFont small = CheckBox1->font();
    small.setPixelSize(13);
    CheckBox1->setFont(small);
    // The box shows the position's mark; the mark itself is not changed here.
    CheckBox1->setEnabled(false);
    CheckBox1->setVisible(!request.namespread);
    Button1 = new QPushButton(request.ok, this);
    Button1->setGeometry(48, 80, 75, 25);
    Button1->setDefault(true);
    Button2 = new QPushButton(request.cancel, this);
    Button2->setGeometry(144, 80, 75, 25);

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
    if (checked) Edit1->setText(quername);
    Edit1->setEnabled(!checked);
}

QString TForm7::text() const {
    return Edit1->text();
}

bool TForm7::significator() const {
    return CheckBox1->isChecked();
}

} // namespace ui
