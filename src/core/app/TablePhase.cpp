#include "TablePhase.h"

namespace core {

PhaseControls phaseControls(TablePhase phase) {
    PhaseControls c;
    switch (phase) {
    case TablePhase::ReadyToShuffle:
        c.shuffleShown = c.stopShown = true;
        break;
    case TablePhase::Shuffling:
        c.shuffleShown = c.stopShown = c.stopEnabled = true;
        break;
    case TablePhase::WaitingForCut:
        c.cutShown = true;
        break;
    case TablePhase::Cutting:
        c.busy = true;
        break;
    default:
        break;
    }
    return c;
}

bool rowDealt(TablePhase phase) {
    switch (phase) {
    case TablePhase::DrawingFromRow:
    case TablePhase::EnteringByHand:
    case TablePhase::DrawingAutomatically:
    case TablePhase::Complete:
        return true;
    default:
        return false;
    }
}

} // namespace core
