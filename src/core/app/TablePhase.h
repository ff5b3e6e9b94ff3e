#pragma once

namespace core {

struct ProgramState;

// What a click on the table does now.
enum class TablePhase {
    Busy,                  // an animation that takes no input is running
    NoReading,             // a click chooses a new spread
    ReadyToShuffle,        // a click starts the shuffle
    Shuffling,             // a click stops it
    WaitingForCut,         // a click on the pile cuts the deck
    ChoosingSignificators, // a click asks for the next significator
    DrawingFromRow,        // a click on a row card lays it
    Waiting,               // the reading is laid, entered by hand or drawn by the program
};

TablePhase tablePhase(const ProgramState& state);

} // namespace core
