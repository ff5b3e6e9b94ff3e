#include "ShowForm.h"

#include "core/app/Defaults.h"
#include "core/spreads/PositionPicture.h"
#include "core/util/TextLimits.h"
#include "ui/common/BoundedTextEdit.h"
#include "ui/meanings/SelSave.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <tuple>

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

} // namespace

TForm4::TForm4(const Request& request, core::MeaningEdit& edit, QWidget* parent)
    : QDialog(parent), request_(request), edit_(edit) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(request.caption);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Panel1);

    // The picture's column is as wide as its box; the text takes the rest of the width and the
    // picture's height. The stored text size is the least it gets.
    const QSize box = request.fit.box;
    const int titleWidth = std::max(box.width(), 185);
    const int memoWidth = std::max(request.memo.width(), 177);

    Label1 = new QLabel(request.caption, Panel1);
    Label2 = new QLabel(request.heading, Panel1);
    // Title and heading share one size, made smaller only when a word would not fit its column.
    const int pixels =
        std::min(core::fontFittingWords(font(), request.caption, titleWidth, 16).pixelSize(),
                 core::fontFittingWords(font(), request.heading, memoWidth, 16).pixelSize());
    for (QLabel* label : {Label1, Label2}) {
        label->setFont(pixelFont(font(), pixels, label == Label1));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        makeBlue(label);
    }
    Label1->setMinimumWidth(titleWidth);

    Image1 = new QLabel(Panel1);
    Image1->setFixedSize(box);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (!request.picture.isNull()) Image1->setPixmap(QPixmap::fromImage(request.picture));

    Memo1 = new BoundedTextEdit(core::TextLimit::MeaningText, Panel1);
    Memo1->setMinimumSize(memoWidth, std::max(request.memo.height(), 60));
    Memo1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Memo1->setFont(pixelFont(font(), 15));
    Memo1->setPlainText(edit.loadText());
    edit.loaded(Memo1->toPlainText());

    // Save and Close in the order of the platform's dialogs.
    auto* buttons = new QDialogButtonBox(Panel1);
    BitBtn2 = buttons->addButton(QDialogButtonBox::Save);
    BitBtn1 = buttons->addButton(QDialogButtonBox::Close);
    for (auto [b, caption, glyph] :
         {std::tuple{BitBtn2, request.save, QStyle::SP_DialogSaveButton},
          std::tuple{BitBtn1, request.close, QStyle::SP_DialogCloseButton}}) {
        b->setText(caption);
        b->setIcon(style()->standardIcon(glyph));
        b->setFont(pixelFont(b->font(), 15));
        b->setAutoDefault(false);
        b->setMinimumWidth(81);
        makeBlue(b);
    }
    BitBtn2->setEnabled(false);

    auto* grid = new QGridLayout(Panel1);
    grid->setContentsMargins(24, 16, 24, 16);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(12);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 0, 1);
    // The buttons stand under the text, so that the text and the buttons together are as high as
    // the picture.
    grid->addWidget(Image1, 1, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(Memo1, 1, 1);
    grid->addWidget(buttons, 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);

    // The stored size is the window's outer size; the window never gets smaller than its
    // contents need.
    const QSize stored(request.form.width() - core::defaults::FrameWidth,
                       request.form.height() - core::defaults::FrameHeight);
    resize(stored.expandedTo(minimumSizeHint()));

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
