#pragma once

#include "core/app/TableDialogs.h"
#include "core/deck/DeckChoice.h"

#include <QColor>

class QColorDialog;
class QWidget;

namespace core {
class PictureCache;
struct ProgramState;
} // namespace core

namespace ui {

// Answers the questions of the table's operations with the program's dialogs, and runs the
// dialogs of the menu's own commands. Each dialog gets what it shows and gives back a choice;
// the caller applies it.
class DialogHost : public core::TableDialogs {
public:
    DialogHost(core::ProgramState& state, core::PictureCache& pictures, QWidget* window)
        : st(state), pictures_(pictures), window_(window) {}

    void showMessage(const QString& text) override;
    std::optional<QString> chooseSpread(const SpreadRequest& request) override;
    std::optional<CardChoice> chooseCard(const CardRequest& request) override;
    void openMeaning(int card, bool reversed, const QString& position) override;
    std::optional<QString> askComment() override;
    std::optional<QString> chooseReadingFile(const FileRequest& request) override;
    void warnExtraDeck() override;

    // The deck dialog; nothing when cancelled.
    std::optional<core::DeckChoice> chooseDeck();
    // The language dialog; nothing when cancelled.
    std::optional<QString> chooseLanguage();
    // The colour dialog, starting from `start`; nothing when cancelled.
    std::optional<QColor> chooseColor(const QColor& start);

private:
    core::ProgramState& st;
    core::PictureCache& pictures_;
    QWidget* window_;
    QColorDialog* ColorDialog1 = nullptr; // made at the first use, then kept
};

} // namespace ui
