#include "CommForm.h"

#include "core/util/TextLimits.h"
#include "ui/common/BoundedTextEdit.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace ui {
namespace {

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

TForm9::TForm9(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Comments"));
    setFixedSize(291, 163);
    Memo1 = new BoundedTextEdit(core::TextLimit::CommentText, this);
    Memo1->setGeometry(16, 16, 257, 97);
    Memo1->setTabChangesFocus(true);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(48, 128, 89, 25);
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("No comments"), this);
    Button2->setGeometry(160, 128, 89, 25);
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
    placeButtons();
}

void TForm9::makeStanding() {
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    Button2->hide();
    placeButtons();
}

void TForm9::placeButtons() {
    constexpr int gap = 23; // between the buttons, as designed
    for (QPushButton* b : {Button1, Button2})
        b->resize(std::max(89, b->sizeHint().width() + 8), b->height());
    if (Button2->isHidden()) {
        Button1->move((width() - Button1->width()) / 2, Button1->y());
        return;
    }
    // The designed places while the texts fit them, else the pair in the middle.
    if (48 + Button1->width() <= 160 && 160 + Button2->width() <= width() - 16) {
        Button1->move(48, Button1->y());
        Button2->move(160, Button2->y());
        return;
    }
    const int pair = Button1->width() + gap + Button2->width();
    if (pair > width() - 32) setFixedSize(pair + 32, height());
    const int left = std::max(16, (width() - pair) / 2);
    Button1->move(left, Button1->y());
    Button2->move(left + Button1->width() + gap, Button2->y());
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
