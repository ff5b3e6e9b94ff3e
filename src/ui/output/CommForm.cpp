#include "CommForm.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace ui {

TForm9::TForm9(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Comments"));
    setFixedSize(300, 260);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(8, 8, 284, 204);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(0, 224, 75, 25);
    Button2 = new QPushButton(QStringLiteral("No comments"), this);
    Button2->setGeometry(160, 224, 100, 25);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace ui
