#pragma once

#include "core/app/AutoDraw.h"
#include "core/app/CutPlayer.h"
#include "core/app/Pacer.h"
#include "core/app/TablePhase.h"

#include <QString>

namespace core {

struct ProgramState;
struct Prompt;
struct ReadingInProgress;
struct ReadingRecord;
class Random;
class TableDialogs;
class TableObserver;
class TableSurface;

// The operations of a reading on the table: choosing a spread and its significators, shuffling,
// cutting, dealing the row, laying cards into the spread, turning them up, the automatic draw,
// manual input and laying a saved reading again. They change the reading on the table (the
// program state's ReadingInProgress, which everyone else only reads), ask the user through
// `dialogs`, report changes to `observer` and draw the animations on `surface`. The table's phase
// is changed here alone.
class TableOperations {
public:
    TableOperations(ProgramState& state, TableDialogs& dialogs, TableObserver& observer,
                    TableSurface& surface, Pacer& pacer, Random& random);

    // Asks for a spread and starts a new reading with it.
    void chooseNewReading();
    // Asks for a spread whose cards the user then chooses by hand.
    void enterByHand();
    void shuffle();
    // Stops the shuffle; the deck waits for its cut, or is dealt at once when it is not cut.
    void stop();
    // Cuts the deck in the middle (the Cut deck button).
    void cutInTheMiddle();
    // Cuts the deck where (x, y) of the pile lies, or deals it when it is not cut.
    void cutOrDeal(int x, int y);

    // The options of the menu that the table's operations follow.
    void toggleReversed();
    void toggleMajorOnly();
    void toggleDrawAutomatically();
    void toggleCutDeck();
    void toggleCutInThreePiles();
    void toggleTips();

    // A left click on the table at (x, y) of its client area.
    void clickTable(int x, int y);
    // A click on spread position i: turns its card up, opens its meaning, or asks for its card.
    void clickPosition(int i);
    // A click on the additional card: its meaning window.
    void openAdditionalCard();

    // Clears the table and lays out the spread's empty positions, then asks for its significators.
    void startReading(const QString& spread);
    // Clears the table and lays out the spread's empty positions, each to be given its card by
    // hand.
    void startInput(const QString& spread);
    // Lays the card of the row's slot into the next position (or as the additional card once the
    // spread is complete).
    void layFromRow(int slot);
    // Lays the card from the row into the position, as the select-card dialog does, and turns it
    // up. False when the row does not hold the card.
    bool layCard(int position, int card, bool reversed);
    // Lays a saved reading on the table: its spread, deck options and row, every laid card face
    // up. The reading has been read and checked whole.
    void restore(const ReadingRecord& reading);

    // Moves the spread area over the row so that it fills the table, or back to its place
    // (Remove deck); only once a row is dealt or a reading opened.
    void moveSpreadArea();
    // The reading on the table has this comment now (it was saved with it).
    void setComment(const QString& comment);

    // Stops every animation and paced sequence (the window is closing).
    void stopAll();

    TablePhase phase() const;

private:
    void setPhase(TablePhase phase);
    // Drawing from the row, or complete: the phase of a dealt row as the reading stands.
    TablePhase drawingPhase() const;
    // After a card was laid or turned up while drawing from the row.
    void settleDrawing();
    void readSpreadOntoTable();
    void prepareRow();
    void takeOffRow(int slot);
    // The shuffle ends and the deck waits for its cut.
    void stopShuffle();
    void deal(bool byHand = false);
    void cut(int at);
    void finishCut(int at);
    void chooseSignificators(int from);
    void shuffleFrame(double angle);
    void significatorLaid();
    // Whether the spread can be read and laid with the cards of the deck in use; says why not
    // when it cannot. Takes the deck's card count and titles afresh.
    bool spreadCanBeLaid(const QString& spread);
    // The prompt for the first ordinary position.
    Prompt firstCardPrompt() const;
    int slotOfCard(int card) const;
    void clearTable();

    ProgramState& st;
    ReadingInProgress& rd; // the reading on the table, changed here
    TableDialogs& dialogs;
    TableObserver& observer;
    TableSurface& surface;
    Random& random;
    PacedSequence shuffle_;
    PacedSequence significators_;
    CutPlayer cut_;
    AutoDraw autoDraw_;
};

} // namespace core
