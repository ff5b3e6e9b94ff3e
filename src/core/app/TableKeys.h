#pragma once

#include "core/app/TablePhase.h"

namespace core {

struct ProgramState;
struct TableControls;
class TableObserver;
class TableOperations;

// What a key does on the table. Each action is what a click or a button does, so a reading made
// by keyboard is the same reading a mouse makes.
enum class TableAction {
    None,
    ChooseSpread, // a click on the empty table
    Shuffle,      // the Shuffle button
    Stop,         // the Stop button
    Cut,          // the Cut deck button
    CursorLeft,   // the row's cursor to the next card on the left
    CursorRight,
    CursorFirst,
    CursorLast,
    Activate,     // the marked position, else the card under the row's cursor
    MarkNext,     // the mark to the next position (the additional card after the last)
    MarkPrevious, //
};

// The table of keys: what `key` (a Qt::Key; Shift+Tab is Qt::Key_Backtab) does in `phase`.
// None for a key the table leaves to the window (Tab among the buttons, shortcuts).
TableAction tableKeyAction(TablePhase phase, int key);

// The row's cursor and the mark among the positions as they are to be shown: -1 when hidden. The
// cursor shows while cards are drawn from the row and its card still lies there; the mark shows
// on a position (or the additional card, numbered after the last position) of the spread shown.
int shownRowCursor(const ProgramState& state);
int shownMark(const ProgramState& state);

// The keyboard on the table: takes a key, moves the row's cursor or the mark, or runs the
// operation a click would run.
class TableKeys {
public:
    TableKeys(ProgramState& state, TableOperations& operations, TableObserver& observer);

    // True when the key was the table's.
    bool press(int key);

private:
    void run(TableAction action);
    void moveCursor(TableAction action);
    void moveMark(int step);
    void activate();
    // The card under the cursor when it still lies in the row, else its nearest neighbour that
    // does; -1 when the row is empty.
    int cursorSlot() const;
    void showMarks();

    const ProgramState& st;
    TableControls& controls_; // the row's cursor and the mark, changed here
    TableOperations& ops;
    TableObserver& observer;
};

} // namespace core
