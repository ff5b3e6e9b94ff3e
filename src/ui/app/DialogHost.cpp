#include "DialogHost.h"

#include "core/app/DeckImport.h"
#include "core/app/ProgramState.h"
#include "core/app/Table.h"
#include "core/app/TableLabels.h"
#include "core/deck/PictureCache.h"
#include "core/lang/LangPack.h"
#include "core/lang/LanguageChoice.h"
#include "core/meanings/MeaningEdit.h"
#include "core/meanings/SelectCardList.h"
#include "core/spreads/Catalogue.h"
#include "core/spreads/SpreadArea.h"
#include "core/util/TextFiles.h"
#include "ui/app/About.h"
#include "ui/app/Resize.h"
#include "ui/common/SaveFileChoice.h"
#include "ui/deck/ImportDeckDialog.h"
#include "ui/deck/SelectDk.h"
#include "ui/lang/SelLang.h"
#include "ui/meanings/SeCard.h"
#include "ui/meanings/ShowForm.h"
#include "ui/output/CommForm.h"
#include "ui/output/PrintFrm.h"
#include "ui/output/ReportRunner.h"
#include "ui/output/WarnForm.h"
#include "ui/spreads/EditForm.h"
#include "ui/spreads/SelectSp.h"

#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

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
    r.spreads = core::offeredSpreads(st.spreads(), st.folders, st.langu);
    for (const QString& name : r.spreads)
        r.displayNames << core::GiveSpreadName(st.texts, name);
    r.current = st.reading().sprName;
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
    r.position = request.position;
    r.cards = core::selectCardEntries(request.inputList, st.reading().nc, st.Strength11);
    for (int card : r.cards)
        r.titles << (card >= 0 && card < core::MaxCards ? st.CdTitle[card] : QString());
    r.orientation = !request.significator;
    r.preselect = request.significator ? request.preselect : -1;
    r.ok = st.text(Text::Ok);
    r.cancel = st.text(Text::Cancel);
    r.orientationGroup = st.text(Text::OrientationGroup);
    r.straight = st.text(Text::Straight);
    r.reversed = st.text(Text::Reversed);
    r.picture = [this](int card, QSize size, bool reversed) {
        return pictures_.picture(st.folders.cardPicture(st.DeskName, card), size, reversed);
    };
    TForm11 dialog(r, window_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return CardChoice{dialog.inputnum, dialog.inputrev};
}

void DialogHost::openMeaning(int card, bool reversed, const QString& position) {
    if (card < 0 || card >= core::MaxCards) return;
    TForm4::Request r;
    r.caption = core::cardCaption(st, card, reversed);
    r.heading = position;

    // The picture's size from its header, so that it is decoded once, at the size it is shown.
    const QString path = st.folders.cardPicture(st.DeskName, card);
    QSize own = path.isEmpty() ? QSize() : QImageReader(path).size();
    if (!own.isValid()) own = pictures_.picture(path).size();
    r.fit = core::fitPicture(own, QSize(st.bigcardwidth, st.bigcardheight), st.keepactual);
    if (!r.fit.picture.isEmpty())
        r.picture = pictures_.picture(path, r.fit.picture, reversed && !st.keepstraight);

    r.form = QSize(st.bigformwidth, st.bigformheight);
    r.memo = QSize(st.memowidth, st.memoheight);
    r.close = st.text(Text::Close);
    r.save = st.text(Text::Save);
    r.saveChoiceCaption = st.text(Text::Save);
    r.saveWithDeck = st.text(Text::SaveWithDeck);
    r.saveAsDefault = st.text(Text::SaveAsDefault);
    r.ok = st.text(Text::Ok);
    r.cancel = st.text(Text::Cancel);
    r.discard = st.text(Text::Discard);
    r.saveQuestion = st.text(Text::SaveChangedMeaning);
    r.saveQuestionCaption = st.text(Text::SaveChangedMeaningCaption);

    core::MeaningEdit edit(st.folders, {st.DeskName, st.langu, card, reversed},
                           saveChoice_.savethis, saveChoice_.saveall, st.text(Text::CouldNotWrite));
    TForm4 form(r, edit, window_);
    form.exec();
}

std::optional<core::PrintSettings>
DialogHost::choosePrintSettings(const core::PrintSettings& current,
                                const std::function<void()>& writerShown) {
    TForm18 dialog(current, st.texts, window_);
    if (writerShown) {
        QObject::connect(&dialog, &TForm18::writerShown, &dialog, writerShown);
        if (dialog.writerButton->isChecked()) writerShown();
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.settings();
}

core::ReportOutcome DialogHost::runReport(const ReportWork& work,
                                          const std::function<void()>& cancel) {
    return ui::runReport(work, cancel, st.texts, window_);
}

DialogHost::PlaceChoice DialogHost::tellReportPlace(const QString& path, bool canKeep) {
    QString text = st.text(Text::ReportNotOpened) + QStringLiteral("\n\n") +
                   QDir::toNativeSeparators(QDir::cleanPath(path));
    if (canKeep) text += QStringLiteral("\n\n") + st.text(Text::ReportScratchHint);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Quorvane"), text,
                    QMessageBox::NoButton, window_);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse); // the path can be copied
    QPushButton* open = box.addButton(st.text(Text::OpenFolder), QMessageBox::ActionRole);
    QPushButton* keep =
        canKeep ? box.addButton(st.text(Text::KeepReport), QMessageBox::AcceptRole) : nullptr;
    QPushButton* close = box.addButton(st.text(Text::Close), QMessageBox::RejectRole);
    box.setDefaultButton(keep ? keep : open);
    box.setEscapeButton(close);
    box.exec();
    if (box.clickedButton() == open) return PlaceChoice::OpenFolder;
    if (keep && box.clickedButton() == keep) return PlaceChoice::Keep;
    return PlaceChoice::Close;
}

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
    dialog.setNameFilter(st.text(Text::ReadingFiles) + QStringLiteral(" (*.reading)"));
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
    if (request.save) return chooseFileToSave(dialog, QStringLiteral("reading"), st.texts);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QString chosen = dialog.selectedFiles().value(0);
    return chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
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

std::optional<DialogHost::PictureFile>
DialogHost::choosePictureFile(const PictureFileRequest& request) {
    QFileDialog dialog(window_);
    const QString screen = request.screenFilter + QStringLiteral(" (*.png)");
    const QString print = request.printFilter + QStringLiteral(" (*.png)");
    dialog.setNameFilters({screen, print});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.setDirectory(request.folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(request.name);
    const auto path = chooseFileToSave(dialog, QStringLiteral("png"), st.texts);
    if (!path) return std::nullopt;
    return PictureFile{*path, dialog.selectedNameFilter() == print};
}

void DialogHost::putOnClipboard(const QImage& picture) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setImage(picture);
}

std::optional<QString> DialogHost::importDeck() {
    const QString folder = QFileDialog::getExistingDirectory(
        window_, st.text(Text::ImportChooseFolder), QDir::homePath());
    if (folder.isEmpty()) return std::nullopt;
    ImportDeckDialog::Request r;
    r.plan = core::DeckImportPlan::fromFolder(folder);
    if (r.plan.pictures().isEmpty()) {
        showMessage(st.text(Text::ImportNoPictures));
        return std::nullopt;
    }
    r.slotTitles =
        core::importSlotTitles(st.folders, st.texts, {st.langu, 0, st.Strength11, st.ThalmerStyle});
    r.name = QFileInfo(folder).fileName();
    r.picsFolder = core::importPicsFolder(st.folders);
    r.deckExists = [this](const QString& name) { return st.folders.hasDeck(name); };
    r.confirmReplace = [this](const QString& question) {
        return confirmInPackWords(st.texts, question, window_);
    };
    r.showMessage = [this](const QString& text) { showMessage(text); };
    ImportDeckDialog dialog(std::move(r), st.texts, window_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.importedName();
}

std::optional<QString> DialogHost::chooseLanguage() {
    TForm20 dialog(core::languageEntries(st.folders), st.langu, st.texts, window_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.chosen();
}

std::optional<QString> DialogHost::editSpread(bool createnew, const QString& name, QSize area) {
    TForm5::Request r;
    r.createnew = createnew;
    r.sprname = name;
    // The editor adds its margins and buttons around the area; in the toggled view, where the
    // area fills the table, that would reach beyond the screen.
    r.area = area.boundedTo(window_->size() - QSize(48, 113)).expandedTo(QSize(200, 150));
    r.windowWidth = st.windowWidth();
    r.positionSize = core::positionSize(st.windowWidth(), st.ShowCardWidth, st.ShowCardHeight);
    r.cardWidth = st.ShowCardWidth;
    r.tableColor = QColor::fromRgb(core::rgbFromColorRef(st.backcolor));
    r.folders = st.folders;
    r.language = st.langu;
    r.texts = st.texts;
    r.catalogue = st.spreads();
    TForm5 editor(r, window_);
    if (editor.exec() != QDialog::Accepted) return std::nullopt;
    return editor.savedName();
}

std::optional<core::ImageSettings> DialogHost::editImageSettings() {
    TForm12::Request r;
    r.settings = core::imageSettings(st);
    r.screen = st.windowSize;
    r.caption = st.text(Text::ImageSettings);
    r.hint = st.text(Text::ImageSettingsHint);
    r.width = st.text(Text::ImageWidth);
    r.height = st.text(Text::ImageHeight);
    r.apply = st.text(Text::Apply);
    r.save = st.text(Text::Save);
    r.cancel = st.text(Text::Cancel);
    r.textField = st.text(Text::TextField);
    r.doNotReverse = st.text(Text::DoNotReverse);
    r.doNotEnlarge = st.text(Text::DoNotEnlarge);
    r.notWholeNumbers = st.text(Text::NotAWholeNumber);
    r.allowedSizes = st.text(Text::AllowedPictureSizes);
    // The Fool of the deck in use, at most as large as the screen lets the picture be.
    const QString path = st.folders.cardPicture(st.DeskName, 0);
    const QSize own = path.isEmpty() ? QSize() : QImageReader(path).size();
    if (own.isValid())
        r.card = pictures_.picture(
            path,
            own.scaled(r.screen.isEmpty() ? own : r.screen, Qt::KeepAspectRatio).boundedTo(own));
    TForm12 dialog(r, window_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.settings();
}

void DialogHost::showAbout(std::function<void()> openHelp) {
    TForm6 about({st.text(Text::About), st.text(Text::AboutHelpLink), st.text(Text::AboutNotice),
                  st.text(Text::Ok), std::move(openHelp)},
                 window_);
    // Modal to the table only, so that the help it opens can be used beside it.
    about.setWindowModality(Qt::WindowModal);
    about.exec();
}

void DialogHost::startFromSettings() {
    saveChoice_ = core::SaveChoice();
    colorStart_ = QColor::fromRgb(core::rgbFromColorRef(st.backcolor));
}

std::optional<QColor> DialogHost::chooseColor() {
    if (!ColorDialog1) {
        ColorDialog1 = new QColorDialog(window_);
        ColorDialog1->setCurrentColor(colorStart_);
    }
    if (ColorDialog1->exec() != QDialog::Accepted) return std::nullopt;
    const QColor chosen = ColorDialog1->selectedColor();
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
}

} // namespace ui
