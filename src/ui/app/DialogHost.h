#pragma once

#include "core/app/ImageSettings.h"
#include "core/app/PictureExport.h"
#include "core/app/ReportDialogs.h"
#include "core/app/TableDialogs.h"
#include "core/deck/DeckChoice.h"
#include "core/meanings/MeaningEdit.h"

#include <QColor>
#include <QSize>

#include <functional>

class QColorDialog;
class QWidget;

namespace core {
class PictureCache;
struct ProgramState;
} // namespace core

namespace ui {

// Answers the questions of the table's operations with the program's dialogs, and runs the
// dialogs of the menu's own commands. Each dialog gets what it shows and gives back a choice;
// the caller applies it. What the dialogs keep from one showing to the next in a run (where the
// meaning window saves, the colour the colour dialog starts from) is kept here.
class DialogHost : public core::TableDialogs,
                   public core::ReportDialogs,
                   public core::PictureDialogs {
public:
    DialogHost(const core::ProgramState& state, core::PictureCache& pictures, QWidget* window)
        : st(state), pictures_(pictures), window_(window) {
        startFromSettings();
    }

    // The dialogs start as the settings now say: the meaning window's save choice from the deck
    // alone, the colour dialog (until it is first shown) from the table colour.
    void startFromSettings();

    void showMessage(const QString& text) override;
    std::optional<QString> chooseSpread(const SpreadRequest& request) override;
    std::optional<CardChoice> chooseCard(const CardRequest& request) override;
    void openMeaning(int card, bool reversed, const QString& position) override;
    std::optional<QString> askComment() override;
    std::optional<QString> chooseReadingFile(const FileRequest& request) override;
    void warnExtraDeck() override;

    std::optional<core::PrintSettings>
    choosePrintSettings(const core::PrintSettings& current,
                        const std::function<void()>& writerShown) override;
    core::ReportOutcome runReport(const ReportWork& work,
                                  const std::function<void()>& cancel) override;
    PlaceChoice tellReportPlace(const QString& path, bool canKeep) override;

    std::optional<PictureFile> choosePictureFile(const PictureFileRequest& request) override;
    void putOnClipboard(const QImage& picture) override;

    // The deck dialog; nothing when cancelled.
    std::optional<core::DeckChoice> chooseDeck();
    // Options > Import deck...: the folder, then the import dialog; the name of the deck
    // written, or nothing.
    std::optional<QString> importDeck();
    // The language dialog; nothing when cancelled.
    std::optional<QString> chooseLanguage();
    // The spread editor for a new spread (`createnew`) or for the spread `name`, with a layout
    // area of the size `area`; the name the spread was saved under, nothing when it was not
    // saved.
    std::optional<QString> editSpread(bool createnew, const QString& name, QSize area);
    // The colour dialog, showing the colour chosen last; nothing when cancelled.
    std::optional<QColor> chooseColor();
    // Where the meaning window saves a changed meaning, as chosen last in this run.
    const core::SaveChoice& saveChoice() const { return saveChoice_; }
    // The enlarged image settings; the settings saved, or nothing when cancelled.
    std::optional<core::ImageSettings> editImageSettings();
    // The About window; its link calls `openHelp`.
    void showAbout(std::function<void()> openHelp);

private:
    const core::ProgramState& st;
    core::PictureCache& pictures_;
    QWidget* window_;
    QColorDialog* ColorDialog1 = nullptr; // made at the first use, then kept
    QColor colorStart_;                   // where it starts at its first use
    core::SaveChoice saveChoice_;
};

} // namespace ui
