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

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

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
};

// The whole state of the program, owned by the main window for the whole run. The names are those
// the rest of the program and its files use.
struct ProgramState {
    TablePhase phase = TablePhase::NoReading; // changed by the table's operations alone
    std::array<TCard, MaxCards> crd{};
    QStringList Spreads;
    QString sprName;
    qint32 CurrentCard = 0;
    ProgramFolders folders; // the program folder (TarotDir) and every path into it
    QString DeskName;
    bool ThalmerStyle = false;
    bool Strength11 = false;
    bool UseReversed = false;
    Spread spp;
    bool AdditAllowed = false;
    bool AdditReversed = false;
    qint32 AdditCard = -1; // the card the additional-card picture shows
    std::array<QString, MaxCards> CdTitle{};
    bool createnew = false;
    QString editsprname;
    bool usetips = false;
    qint32 backcolor = defaults::TableColor;
    qint32 bigcardwidth = 0;
    qint32 bigcardheight = 0;
    qint32 bigformwidth = 0;
    qint32 bigformheight = 0;
    qint32 memowidth = 0;
    qint32 memoheight = 0;
    bool keepstraight = false;
    bool keepactual = false;
    bool savethis = true;
    bool saveall = false;
    qint32 numberofextracards = 0;
    bool MajorOnly = false;
    qint32 nc = 0;
    qint32 signsneeded = 0;
    QRect oldrct;
    bool toggled = false;
    bool cantoggle = false;
    qint32 Old4Color = defaults::IndicatorNavy;
    PrintSettings print;    // as the print settings last showed them, with the reports' comment
    QString readingComment; // the comment of the reading on the table (saved or opened with it)
    QString commentDate;    // the date line under it (today's date at start-up)
    bool drawauto = false;
    bool autoDrawDue = false; // the program draws this reading's cards once the row is dealt
    qint32 CurQuer = -1;
    qint32 ShowCardWidth = defaults::ShowCardWidth;
    qint32 ShowCardHeight = defaults::ShowCardHeight;
    bool cuttingdeck = false;
    bool deck3piles = false;
    QString langu;
    InterfaceTexts texts; // the pack's List.lng (langlist) with its fallbacks
    qint32 colorDialogColor = defaults::TableColor; // the colour the colour dialog starts from
    TableControls controls;
    QSize windowSize; // the main window's outer size (W and H of the layouts)
    // The sizes as the settings held them, and as they were first put to use on this screen: a
    // size the user leaves alone is stored again as it was, even when this screen is too small
    // for it.
    EnlargedSizes storedSizes, sizesInUse;
    QString helpFile; // the help file assigned to the program

    QString text(Text id) const { return texts.text(id); }
    // The reading on the table has this comment now: the reports' comment starts with it,
    // followed by the date line.
    void setReadingComment(const QString& comment);
    int windowWidth() const { return windowSize.width(); }
    int windowHeight() const { return windowSize.height(); }
};

} // namespace core
