#pragma once

#include "core/deck/CardNumbers.h"
#include "core/deck/TCard.h"
#include "core/spreads/TSpreadParser.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <array>

namespace core {

// The colour the table has when nothing else is chosen: dark green, 0x00BBGGRR = 0x115511.
constexpr qint32 DefaultTableColor = 1135889;
// Label4's grey on a bluish table.
constexpr qint32 IndicatorGrey = 7829367;
// Label4's own colour: navy (0x800000 in 00BBGGRR form).
constexpr qint32 IndicatorNavy = 0x800000;

// What the table shows besides the cards: the buttons, the labels and the spread area.
struct TableControls {
    bool shuffleShown = false; // SpeedButton1
    bool stopShown = false;    // SpeedButton2
    bool stopEnabled = false;
    bool cutShown = false;        // SpeedButton3
    bool spreadAreaShown = false; // ScrollBox1 with its two divider lines
    bool labelsShown = false;     // Label1 and Label2
    QString label1;               // the spread's name
    QString label2;               // the prompt
    QString label4;               // the Major Arcana indicator
    bool additShown = false;      // the additional card
    bool busy = false;            // an animation that takes no input is running
};

// The whole state of the program, owned by the main window for the whole run. The names are those
// the rest of the program and its files use.
struct ProgramState {
    bool Shuffle = false;
    bool SpreadReady = false;
    std::array<TCard, MaxCards> crd{};
    QStringList Spreads;
    QString sprName;
    qint32 CurrentCard = 0;
    QString TarotDir;
    QString DeskName;
    bool ThalmerStyle = false;
    bool Strength11 = false;
    bool UseReversed = false;
    TSpreadParser spp;
    bool AdditAllowed = false;
    bool AdditReversed = false;
    qint32 AdditCard = -1; // the card the additional-card picture shows
    std::array<QString, MaxCards> CdTitle{};
    bool createnew = false;
    QString editsprname;
    bool usetips = false;
    qint32 backcolor = DefaultTableColor;
    bool itisinput = false;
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
    qint32 Old4Color = IndicatorNavy;
    qint32 printtype = 0;
    bool printview = false;
    bool printschema = false;
    bool printbigcards = false;
    bool printexpl = false;
    QString tcomm;
    bool drawauto = false;
    bool ClickComeon = false;
    qint32 CurQuer = -1;
    qint32 ShowCardWidth = 87;
    qint32 ShowCardHeight = 148;
    bool doopening = false;
    bool cuttingdeck = false;
    bool deck3piles = false;
    QString langu;
    QStringList langlist;
    qint32 colorDialogColor = DefaultTableColor; // the colour the colour dialog starts from
    TableControls controls;
    // Counts readings started; a paced sequence of an earlier reading stops when it sees a new one.
    quint64 readingGeneration = 0;

    // Interface text N of the current language pack; a line the pack lacks is an empty text.
    QString text(int n) const { return n >= 0 && n < langlist.size() ? langlist[n] : QString(); }
};

} // namespace core
