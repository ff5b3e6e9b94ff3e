#include "CommForm.h"

#include "core/util/TextLimits.h"
#include "ui/common/BoundedTextEdit.h"
#include "ui/common/ButtonRow.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {
namespace {

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

TForm9::TForm9(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Comments"));
    Memo1 = new BoundedTextEdit(core::TextLimit::CommentText, this);
    Memo1->setTabChangesFocus(true);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("No comments"), this);
    // The comment takes what room the window has; the buttons keep their row below it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 10);
    layout->setSpacing(15);
    layout->addWidget(Memo1, 1);
    layout->addLayout(centredButtons({Button1, Button2}, 89, 23));
    setMinimumSize(291, 163);
    resize(minimumSize());
    for (QPushButton* button : {Button1, Button2})
        button->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    Memo1->setFocus();
}

void TForm9::setTexts(const QString& caption, const QString& ok, const QString& noComments) {
    setWindowTitle(caption);
    Button1->setText(ok);
    Button2->setText(noComments);
}

void TForm9::makeStanding() {
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    Button2->hide();
}

QString TForm9::comment() const {
    return Memo1->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void TForm9::setComment(const QString& comment) {
    QString text = comment;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Memo1->setPlainText(text);
}

bool TForm9::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event))) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TForm9::keyPressEvent(QKeyEvent* event) {
    if (isEnter(event)) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event); // Esc is Cancel
}

} // namespace ui
