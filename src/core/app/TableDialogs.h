#pragma once

#include <QString>

#include <optional>

namespace core {

// The questions the table's operations ask the user. The window answers them with its dialogs;
// tests answer them from a script.
class TableDialogs {
public:
    virtual ~TableDialogs() = default;

    // A message box with OK.
    virtual void showMessage(const QString& text) = 0;

    struct SpreadRequest {
        QString caption;
        bool forEdit = false;
    };
    // The spread selection dialog; the chosen internal name, or nothing when cancelled. An OK with
    // an empty catalogue gives an empty name.
    virtual std::optional<QString> chooseSpread(const SpreadRequest& request) = 0;

    struct CardRequest {
        QString caption;  // the window's title
        QString position; // the position's explanation
        bool inputList = false;    // the list of every card in play, else the significator list
        bool significator = false; // the card lies upright: no straight/reversed choice
        int preselect = -1;        // a card to select at once, or -1
    };
    struct CardChoice {
        int card = 0;
        bool reversed = false;
    };
    // The select-card dialog; nothing when cancelled.
    virtual std::optional<CardChoice> chooseCard(const CardRequest& request) = 0;

    // The card meaning window for a card; `position` is the text of its place in the spread.
    virtual void openMeaning(int card, bool reversed, const QString& position) = 0;

    // The comments window of a save; the comment, or nothing for "No comments" or a cancel.
    virtual std::optional<QString> askComment() = 0;

    struct FileRequest {
        bool save = false; // the save dialog, else the open dialog
        QString folder;    // where the dialog starts
        QString name;      // the file name offered (save only)
    };
    // The file dialog for reading files; the chosen path, or nothing when cancelled.
    virtual std::optional<QString> chooseReadingFile(const FileRequest& request) = 0;

    // The warning that a reading made with a 79-card deck needs such a deck.
    virtual void warnExtraDeck() = 0;
};

} // namespace core
