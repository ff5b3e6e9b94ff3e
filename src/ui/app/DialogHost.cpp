#include "DialogHost.h"

#include "core/app/ProgramState.h"
#include "core/deck/PictureCache.h"
#include "core/lang/LanguageChoice.h"
#include "core/meanings/SelectCardList.h"
#include "core/spreads/Catalogue.h"
#include "ui/deck/SelectDk.h"
#include "ui/lang/SelLang.h"
#include "ui/meanings/SeCard.h"
#include "ui/output/CommForm.h"
#include "ui/output/WarnForm.h"
#include "ui/spreads/SelectSp.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

using core::Text;

void DialogHost::showMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorvane"), text, QMessageBox::Ok,
                    window_);
    box.exec();
}

std::optional<QString> DialogHost::chooseSpread(const SpreadRequest& request) {
    TForm2::Request r;
    r.caption = request.caption;
    r.foredit = request.forEdit;
    r.spreads = st.Spreads;
    for (const QString& name : st.Spreads)
        r.displayNames << core::GiveSpreadName(st.texts, name);
    r.current = st.sprName;
    r.ok = st.text(Text::Ok);
    r.cancel = st.text(Text::Cancel);
    r.emptyNotice =
        st.text(Text::NoSpreadsFound) + QStringLiteral("\r\n") + st.text(Text::NoSpreadsHint);
    TForm2 dialog(r, window_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.chosen();
}

std::optional<DialogHost::CardChoice> DialogHost::chooseCard(const CardRequest& request) {
    TForm11::Request r;
    r.caption = request.caption;
    r.cards = core::selectCardEntries(request.inputList, st.nc, st.Strength11);
    for (int card : r.cards)
        r.titles << (card >= 0 && card < core::MaxCards ? st.CdTitle[card] : QString());
    r.orientation = !request.significator;
    r.preselect = request.significator ? request.preselect : -1;
    r.ok = st.text(Text::Ok);
    r.cancel = st.text(Text::Cancel);
    r.orientationGroup = st.text(Text::OrientationGroup);
    r.straight = st.text(Text::Straight);
    r.reversed = st.text(Text::Reversed);
    r.picture = [this](int card, QSize size) {
        return pictures_.picture(st.folders.cardPicture(st.DeskName, card), size);
    };
    TForm11 dialog(r, window_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return CardChoice{dialog.inputnum, dialog.inputrev};
}

void DialogHost::openMeaning(int, bool, const QString&) {}

std::optional<QString> DialogHost::askComment() {
    TForm9 dialog(window_);
    dialog.setTexts(st.text(Text::Comments), st.text(Text::Ok), st.text(Text::NoComments));
    // In the middle of the table.
    const QPoint table = window_ ? window_->geometry().topLeft() : QPoint();
    dialog.move(table + QPoint((st.windowWidth() - dialog.width()) / 2,
                               (st.windowHeight() - dialog.height()) / 2));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.comment();
}

std::optional<QString> DialogHost::chooseReadingFile(const FileRequest& request) {
    QFileDialog dialog(window_);
    dialog.setNameFilter(QStringLiteral("Reading files (*.reading)"));
    dialog.setDefaultSuffix(QStringLiteral("reading"));
    dialog.setDirectory(request.folder);
    if (request.save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectFile(request.name);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.first();
}

void DialogHost::warnExtraDeck() {
    TForm14 dialog(st.texts, window_);
    dialog.exec();
}

std::optional<core::DeckChoice> DialogHost::chooseDeck() {
    TForm3 dialog({core::deckEntries(st.folders), {st.DeskName, st.ThalmerStyle, st.Strength11}},
                  st.texts, window_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.choice();
}

std::optional<QString> DialogHost::chooseLanguage() {
    TForm20 dialog(core::languageEntries(st.folders), st.langu, st.texts, window_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.chosen();
}

std::optional<QColor> DialogHost::chooseColor(const QColor& start) {
    if (!ColorDialog1) {
        ColorDialog1 = new QColorDialog(window_);
        ColorDialog1->setCurrentColor(start);
    }
    if (ColorDialog1->exec() != QDialog::Accepted) return std::nullopt;
    const QColor chosen = ColorDialog1->selectedColor();
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
}

} // namespace ui
