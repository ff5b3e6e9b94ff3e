#include "TablePhase.h"

#include "core/app/ProgramState.h"

namespace core {

TablePhase tablePhase(const ProgramState& st) {
    if (st.controls.busy) return TablePhase::Busy;
    if (!st.SpreadReady) {
        if (st.Shuffle) return TablePhase::Shuffling;
        if (st.controls.shuffleShown) return TablePhase::ReadyToShuffle;
        return st.controls.cutShown ? TablePhase::WaitingForCut : TablePhase::NoReading;
    }
    const bool drawing = (st.CurrentCard < st.spp.CdCount || st.AdditAllowed) && !st.itisinput;
    if (!drawing) return TablePhase::Waiting;
    if (st.signsneeded > 0) return TablePhase::ChoosingSignificators;
    return st.ClickComeon ? TablePhase::Waiting : TablePhase::DrawingFromRow;
}

} // namespace core
