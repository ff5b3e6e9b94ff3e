#include "ShowForm.h"

#include "core/app/Defaults.h"
#include "core/util/TextLimits.h"
#include "ui/common/BoundedTextEdit.h"
#include "ui/common/FitText.h"
#include "ui/meanings/SelSave.h"

#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace ui {
namespace {

QFont pixelFont(const QFont& base, int pixels, bool bold = false) {
    QFont f = base;
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void makeBlue(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    p.setColor(QPalette::ButtonText, Qt::blue);
    w->setPalette(p);
}

QPushButton* button(const QString& caption, QStyle::StandardPixmap glyph, QWidget* parent) {
    auto* b = new QPushButton(parent->style()->standardIcon(glyph), caption, parent);
    b->setFont(pixelFont(b->font(), 15));
    b->setAutoDefault(false);
    makeBlue(b);
    return b;
}

} // namespace

TForm4::TForm4(const Request& request, core::MeaningEdit& edit, QWidget* parent)
    : QDialog(parent), request_(request), edit_(edit) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(request.caption);
    // The stored sizes are outer sizes; the controls are placed from them as from the frame.
    const int W = request.form.width();
    const int H = request.form.height();
    setFixedSize(std::max(1, W - core::defaults::FrameWidth),
                 std::max(1, H - core::defaults::FrameHeight));

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(rect());

    Label1 = new QLabel(request.caption, Panel1);
    Label1->setGeometry(24, 16, 185, 41);
    Label1->setFont(pixelFont(font(), 16, true));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    makeBlue(Label1);
    shrinkToFit(Label1);

    // The heading stops above the text field that begins at 80.
    Label2 = new QLabel(request.heading, Panel1);
    Label2->setGeometry(W - 254, 16, 177, 60);
    Label2->setFont(pixelFont(font(), 16));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    makeBlue(Label2);
    shrinkToFit(Label2);

    Image1 = new QLabel(Panel1);
    Image1->setGeometry(QRect(QPoint(24, 80), request.fit.box));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (!request.picture.isNull()) Image1->setPixmap(QPixmap::fromImage(request.picture));

    Memo1 = new BoundedTextEdit(core::TextLimit::MeaningText, Panel1);
    Memo1->setGeometry(QRect(QPoint(W - request.memo.width() - 29, 80), request.memo));
    Memo1->setFont(pixelFont(font(), 15));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setPlainText(edit.loadText());
    edit.loaded(Memo1->toPlainText());

    // The buttons keep their right edges; a caption longer than 81 pixels widens its button
    // to the left.
    BitBtn2 = button(request.save, QStyle::SP_DialogSaveButton, Panel1);
    const int saveWidth = buttonWidth(BitBtn2, 81);
    BitBtn2->setGeometry(W - 126 + 81 - saveWidth, H - 70, saveWidth, 25);
    BitBtn2->setEnabled(false);
    BitBtn1 = button(request.close, QStyle::SP_DialogCloseButton, Panel1);
    const int closeWidth = buttonWidth(BitBtn1, 81);
    const int closeRight = std::min(W - 222 + 81, BitBtn2->x() - 15);
    BitBtn1->setGeometry(closeRight - closeWidth, H - 70, closeWidth, 25);
    setTabOrder(BitBtn1, BitBtn2);

    // Every change counts, typed, pasted or dropped.
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TForm4::Memo1Changed);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm4::BitBtn2Click);
    Memo1->setFocus();
}

void TForm4::Memo1Changed() {
    edit_.edited(Memo1->toPlainText());
    BitBtn2->setEnabled(edit_.flagmodif());
}

void TForm4::BitBtn2Click() {
    edit_.save(Memo1->toPlainText(), *this);
    BitBtn2->setEnabled(edit_.flagmodif());
}

void TForm4::done(int result) {
    if (!isVisible()) {
        QDialog::done(result);
        return;
    }
    // A save that fails on the way out keeps the window open, with the text still in it.
    if (!edit_.mayClose(Memo1->toPlainText(), *this)) {
        BitBtn2->setEnabled(true);
        return;
    }
    QDialog::done(result);
}

std::optional<core::SaveChoice> TForm4::chooseSaveTarget(const core::SaveChoice& current) {
    TForm13 dialog({current, request_.saveChoiceCaption, request_.saveWithDeck,
                    request_.saveAsDefault, request_.ok, request_.cancel},
                   this);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.choice();
}

TForm4::CloseAnswer TForm4::confirmSaveChanges() {
    QMessageBox box(QMessageBox::Question, request_.saveQuestionCaption, request_.saveQuestion,
                    QMessageBox::NoButton, this);
    QPushButton* save = box.addButton(request_.save, QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(request_.discard, QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(request_.cancel, QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return CloseAnswer::Save;
    if (box.clickedButton() == discard) return CloseAnswer::Discard;
    return CloseAnswer::Cancel;
}

void TForm4::showMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorvane"), text, QMessageBox::Ok, this);
    box.exec();
}

} // namespace ui
