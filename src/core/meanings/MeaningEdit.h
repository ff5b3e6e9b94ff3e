#pragma once

#include "core/util/FileWriter.h"
#include "core/util/ProgramFolders.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace core {

// How the meaning window shows a card picture of size `picture` in a box of size `box`.
struct PictureFit {
    QSize box;     // the size of the picture's control
    QSize picture; // the size the picture is drawn at, from the control's top-left corner
};

// With `keepactual` the picture keeps its own size when it fits the box and is stretched to the
// whole box when it does not. Otherwise the box is narrowed to the picture's proportions and
// the picture fills it. An empty picture leaves the box as it is, with nothing to draw.
PictureFit fitPicture(QSize picture, QSize box, bool keepactual);

// Where the Save button writes a meaning: with the current deck, as the language's default
// meaning, both or neither.
struct SaveChoice {
    bool savethis = true;
    bool saveall = false;
};

// What the meaning window asks the user while a meaning is saved or the window closes.
class MeaningQuestions {
public:
    virtual ~MeaningQuestions() = default;
    // The save-choice dialog showing `current`: the new choice, or nothing when it was
    // cancelled, and then nothing is saved.
    virtual std::optional<SaveChoice> chooseSaveTarget(const SaveChoice& current) = 0;
    // The window closes with unsaved edits: save them, drop them, or stay in the window.
    enum class CloseAnswer { Save, Discard, Cancel };
    virtual CloseAnswer confirmSaveChanges() = 0;
    virtual void showMessage(const QString& text) = 0;
};

// The meaning text of one card as the meaning window edits it: the text as loaded, whether the
// user changed it, where a save goes and the question on closing.
class MeaningEdit {
public:
    struct Card {
        QString deck;
        QString language;
        int number = 0;
        bool reversed = false;
    };

    // `savethis` and `saveall` are the program's save choice, offered again at the next save;
    // `writeFailed` is the message for a meaning that could not be written.
    MeaningEdit(ProgramFolders folders, Card card, bool& savethis, bool& saveall,
                QString writeFailed);

    // The card's meaning by the usual lookup: the deck's text, the language's, the English one.
    QString loadText() const;
    // The text as the window shows it, unchanged: edits are measured against it.
    void loaded(const QString& text);
    // The window's text changed, by keys, the mouse or a drop.
    void edited(const QString& text);

    bool flagmodif() const { return flagmodif_; }
    const QString& oldtext() const { return oldtext_; }
    int number() const { return card_.number; }
    bool reversed() const { return card_.reversed; }

    // The files a choice writes, in order: the language's own default meaning (never the
    // English one for another language), then the deck's.
    QStringList targets(const SaveChoice& choice) const;
    // Writes the text to every target of the choice, each file replaced whole or not at all.
    // The outcome names the first file that could not be written.
    WriteOutcome write(const QString& text, const SaveChoice& choice) const;

    // Saves the text: asks where, writes and takes the text as saved. A cancelled choice
    // writes nothing; a failed write is reported. Either leaves the text modified. True when the
    // text is saved.
    bool save(const QString& text, MeaningQuestions& questions);
    // The window is about to close. With unsaved edits, asks whether to save them; false when
    // the window stays open with the edit: the user cancelled, or the save did not happen.
    bool mayClose(const QString& text, MeaningQuestions& questions);

private:
    ProgramFolders folders_;
    Card card_;
    bool& savethis_;
    bool& saveall_;
    QString writeFailed_;
    QString oldtext_;
    bool flagmodif_ = false;
};

} // namespace core
