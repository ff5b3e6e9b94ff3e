#pragma once

namespace core {

// Where the reading on the table stands, and so what a click on the table does. The table's
// operations keep it and change it in one place (TableOperations::setPhase).
enum class TablePhase {
    NoReading,             // a click chooses a new spread
    ChoosingSignificators, // the significators are asked for; a click does nothing
    ReadyToShuffle,        // a click starts the shuffle
    Shuffling,             // a click stops it
    WaitingForCut,         // a click on the pile cuts the deck
    Cutting,               // the cut's animation runs; it takes no input
    DrawingFromRow,        // a click on a row card lays it
    EnteringByHand,        // the cards are chosen by hand for the positions
    DrawingAutomatically,  // the program draws the cards
    Complete,              // the reading is laid; a click does nothing
};

// The buttons and the menu as a phase shows them.
struct PhaseControls {
    bool shuffleShown = false; // SpeedButton1
    bool stopShown = false;    // SpeedButton2
    bool stopEnabled = false;
    bool cutShown = false; // SpeedButton3
    bool busy = false;     // an animation that takes no input runs: the menu waits
    bool operator==(const PhaseControls&) const = default;
};
PhaseControls phaseControls(TablePhase phase);

// Whether the row has been dealt: the table shows the row, and the reading can be drawn, saved
// and printed once complete.
bool rowDealt(TablePhase phase);

} // namespace core
