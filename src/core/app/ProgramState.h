#pragma once

#include "core/app/Defaults.h"
#include "core/app/ImageSettings.h"
#include "core/app/TablePhase.h"
#include "core/deck/CardNumbers.h"
#include "core/deck/TCard.h"
#include "core/lang/InterfaceTexts.h"
#include "core/output/PrintSettings.h"
#include "core/spreads/Spread.h"
#include "core/util/ProgramFolders.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace platform {
class SettingsStore;
}

namespace core {

// What the left column asks of the user. Its words come from the pack when it is shown, so a
// change of language shows it anew.
struct Prompt {
    enum class Kind {
        None,
        Position,           // the card for `position`; past the last one, the spread is complete
        SpreadFilledByHand, // every position of a reading entered by hand is filled
        Significator,       // more significators are to be chosen
        Input,              // a reading is entered by hand
        ReadingOpened,
    };
    Kind kind = Kind::None;
    int position = 0;
    bool operator==(const Prompt&) const = default;
};

// What the table shows besides the cards and the buttons (which follow the phase): the labels
// and the spread area. The labels' words (the spread's name, the prompt, the Major Arcana
// indicator) follow from the state (TableLabels.h).
struct TableControls {
    bool spreadAreaShown = false; // ScrollBox1 with its two divider lines
    bool labelsShown = false;     // Label1 (the spread's name) and Label2 (the prompt)
    Prompt prompt;
    bool additShown = false; // the additional card
    // The keyboard's places (TableKeys.h): the row's cursor (a slot) and the mark among the
    // positions (a position; the additional card after the last); -1 before a key shows them.
    int rowCursor = -1;
    int mark = -1;
    // The spread area lies over the row and fills the table (Remove deck); it may be moved so
    // once a row is dealt or a reading opened.
    bool toggled = false;
    bool cantoggle = false;
};

// The options the user chooses, kept between runs: the settings read at start-up and written at
// shut-down (Settings.h, one row of its table for each), changed by the menu's commands and the
// dialogs that set them.
struct SavedOptions {
    QString DeskName;
    QString langu;
    bool ThalmerStyle = false;
    bool Strength11 = false;
    bool UseReversed = false;
    bool MajorOnly = false;
    bool cuttingdeck = false;
    bool deck3piles = false;
    bool drawauto = false;
    bool usetips = false;
    bool keepstraight = false;
    bool keepactual = false;
    qint32 backcolor = defaults::TableColor;
    // The meaning window's enlarged sizes: the window, the picture and the text.
    qint32 bigformwidth = 0;
    qint32 bigformheight = 0;
    qint32 bigcardwidth = 0;
    qint32 bigcardheight = 0;
    qint32 memowidth = 0;
    qint32 memoheight = 0;
    qint32 CurQuer = -1; // the querent's card, offered first as a significator
    PrintSettings print; // as the print settings last showed them, with the reports' comment
};

// What this run of the program knows: its folders, the language pack's texts, the deck's titles,
// the spreads there are and the screen. Set at start-up and by a change of language or deck.
struct RunContext {
    ProgramFolders folders; // the program folder (TarotDir) and every path into it
    InterfaceTexts texts;   // the pack's List.lng (langlist) with its fallbacks
    std::array<QString, MaxCards> CdTitle{};
    qint32 numberofextracards = 0;
    QString helpFile; // the help file assigned to the program
    QSize windowSize; // the main window's outer size (W and H of the layouts)
    qint32 ShowCardWidth = defaults::ShowCardWidth;
    qint32 ShowCardHeight = defaults::ShowCardHeight;
    // The sizes as the settings held them, and as they were first put to use on this screen: a
    // size the user leaves alone is stored again as it was, even when this screen is too small
    // for it.
    EnlargedSizes storedSizes, sizesInUse;
};

// The reading on the table, changed by the table's operations (TableOperations) and by opening a
// saved reading through them; the windows read it to show it.
struct ReadingInProgress {
    TablePhase phase = TablePhase::NoReading; // changed by the table's operations alone
    QString sprName;
    Spread spp;
    std::array<TCard, MaxCards> crd{}; // the row
    qint32 nc = 0;                     // the cards in play
    qint32 CurrentCard = 0;            // the position the next card from the row goes to
    qint32 signsneeded = 0;
    bool AdditAllowed = false;
    bool AdditReversed = false;
    qint32 AdditCard = -1;    // the card the additional-card picture shows
    bool autoDrawDue = false; // the program draws this reading's cards once the row is dealt
    QString readingComment;   // the comment of the reading on the table (saved or opened with it)
    QString commentDate;      // the date line under it (today's date at start-up)
    TableControls controls;
};

struct ProgramState;
struct StartupEnvironment;

// The key to change the reading on the table. Only the table's operations and keys, start-up and
// a change of language can make one; everyone else reads the reading through
// ProgramState::reading().
class ReadingKey {
    ReadingKey() = default;
    friend class TableOperations;
    friend class TableKeys;
    friend void startProgram(ProgramState& state, const platform::SettingsStore& store,
                             const StartupEnvironment& environment);
    friend void changeLanguage(ProgramState& state, const QString& language);
    friend struct ReadingForTests; // tests set a reading up directly (tests/ReadingForTests.h)
};

// The whole state of the program, owned by the main window for the whole run, in its parts. The
// names are those the rest of the program and its files use. The reading on the table is read by
// all and changed only with a ReadingKey. What the windows show beside it (the spread area's
// place, the dialogs' choices) is the windows' own.
struct ProgramState : SavedOptions, RunContext {
    QString text(Text id) const { return texts.text(id); }
    int windowWidth() const { return windowSize.width(); }
    int windowHeight() const { return windowSize.height(); }

    // The spreads there are (Catalogue.h), in the order the spread dialog offers them. They are
    // looked for when first asked for, not at start-up, in the language of that moment.
    const QStringList& spreads() const;
    // Spread files or the language changed: the spreads are looked for again when next asked for.
    void spreadsChanged() { spreads_.reset(); }
    // A catalogue of one's own, not looked for in the folders (tests).
    void setSpreads(QStringList names) { spreads_ = std::move(names); }

    const ReadingInProgress& reading() const { return reading_; }
    ReadingInProgress& reading(ReadingKey) { return reading_; }
    // The reading on the table has this comment now: the reports' comment starts with it,
    // followed by the date line.
    void setReadingComment(ReadingKey, const QString& comment);

private:
    ReadingInProgress reading_;
    mutable std::optional<QStringList> spreads_;
};

} // namespace core
