#include "TableKeys.h"

#include "core/app/ProgramState.h"
#include "core/app/TableObserver.h"
#include "core/app/TableOperations.h"

#include <Qt>

#include <iterator>

namespace core {
namespace {

struct KeyRule {
    TablePhase phase;
    int key;
    TableAction action;
};

using P = TablePhase;
using A = TableAction;

// Space and Enter do what a click on the table does in each phase; the arrows walk the row; Tab
// walks the positions once they are on the table.
const KeyRule rules[] = {
    {P::NoReading, Qt::Key_Space, A::ChooseSpread},
    {P::NoReading, Qt::Key_Return, A::ChooseSpread},
    {P::NoReading, Qt::Key_Enter, A::ChooseSpread},
    {P::ReadyToShuffle, Qt::Key_Space, A::Shuffle},
    {P::ReadyToShuffle, Qt::Key_Return, A::Shuffle},
    {P::ReadyToShuffle, Qt::Key_Enter, A::Shuffle},
    {P::Shuffling, Qt::Key_Space, A::Stop},
    {P::Shuffling, Qt::Key_Return, A::Stop},
    {P::Shuffling, Qt::Key_Enter, A::Stop},
    {P::WaitingForCut, Qt::Key_Space, A::Cut},
    {P::WaitingForCut, Qt::Key_Return, A::Cut},
    {P::WaitingForCut, Qt::Key_Enter, A::Cut},
    {P::DrawingFromRow, Qt::Key_Left, A::CursorLeft},
    {P::DrawingFromRow, Qt::Key_Right, A::CursorRight},
    {P::DrawingFromRow, Qt::Key_Home, A::CursorFirst},
    {P::DrawingFromRow, Qt::Key_End, A::CursorLast},
    {P::DrawingFromRow, Qt::Key_Space, A::Activate},
    {P::DrawingFromRow, Qt::Key_Return, A::Activate},
    {P::DrawingFromRow, Qt::Key_Enter, A::Activate},
    {P::DrawingFromRow, Qt::Key_Tab, A::MarkNext},
    {P::DrawingFromRow, Qt::Key_Backtab, A::MarkPrevious},
    // Entering by hand, Enter on a position asks for its card, as a click does.
    {P::EnteringByHand, Qt::Key_Space, A::Activate},
    {P::EnteringByHand, Qt::Key_Return, A::Activate},
    {P::EnteringByHand, Qt::Key_Enter, A::Activate},
    {P::EnteringByHand, Qt::Key_Tab, A::MarkNext},
    {P::EnteringByHand, Qt::Key_Backtab, A::MarkPrevious},
    {P::Complete, Qt::Key_Space, A::Activate},
    {P::Complete, Qt::Key_Return, A::Activate},
    {P::Complete, Qt::Key_Enter, A::Activate},
    {P::Complete, Qt::Key_Tab, A::MarkNext},
    {P::Complete, Qt::Key_Backtab, A::MarkPrevious},
};

bool drawingFromRow(const ProgramState& st) {
    // While the spread fills the window the row is out of sight: no card is drawn from it.
    return st.reading().phase == TablePhase::DrawingFromRow && !st.reading().controls.toggled;
}

bool liesInRow(const ProgramState& st, int slot) {
    return slot >= 0 && slot < std::min(st.reading().nc, MaxCards) &&
           st.reading().crd[slot].isPainted();
}

// The marks go over the positions and then the additional card while it shows.
int markCount(const ProgramState& st) {
    return st.reading().spp.count() + (st.reading().controls.additShown ? 1 : 0);
}

} // namespace

TableAction tableKeyAction(TablePhase phase, int key) {
    for (const KeyRule& rule : rules)
        if (rule.phase == phase && rule.key == key) return rule.action;
    return TableAction::None;
}

int shownRowCursor(const ProgramState& st) {
    const int slot = st.reading().controls.rowCursor;
    return drawingFromRow(st) && liesInRow(st, slot) ? slot : -1;
}

int shownMark(const ProgramState& st) {
    const int mark = st.reading().controls.mark;
    return rowDealt(st.reading().phase) && st.reading().controls.spreadAreaShown && mark >= 0 &&
                   mark < markCount(st)
               ? mark
               : -1;
}

TableKeys::TableKeys(ProgramState& state, TableOperations& operations, TableObserver& o)
    : st(state), controls_(state.reading(ReadingKey{}).controls), ops(operations), observer(o) {}

bool TableKeys::press(int key) {
    const TableAction action = tableKeyAction(st.reading().phase, key);
    if (action == TableAction::None) return false;
    run(action);
    return true;
}

void TableKeys::run(TableAction action) {
    switch (action) {
    case TableAction::None:
        return;
    case TableAction::ChooseSpread:
        ops.chooseNewReading();
        return;
    case TableAction::Shuffle:
        ops.shuffle();
        return;
    case TableAction::Stop:
        ops.stop();
        return;
    case TableAction::Cut:
        ops.cutInTheMiddle();
        return;
    case TableAction::CursorLeft:
    case TableAction::CursorRight:
    case TableAction::CursorFirst:
    case TableAction::CursorLast:
        moveCursor(action);
        return;
    case TableAction::Activate:
        activate();
        return;
    case TableAction::MarkNext:
        moveMark(1);
        return;
    case TableAction::MarkPrevious:
        moveMark(-1);
        return;
    }
}

int TableKeys::cursorSlot() const {
    const int n = std::min(st.reading().nc, MaxCards);
    const int from = std::clamp(controls_.rowCursor, 0, std::max(0, n - 1));
    // The card that lay there was taken (by a click, say): the nearest card still lying, to the
    // right first.
    for (int d = 0; d < n; ++d) {
        if (liesInRow(st, from + d)) return from + d;
        if (liesInRow(st, from - d)) return from - d;
    }
    return -1;
}

void TableKeys::moveCursor(TableAction action) {
    if (!drawingFromRow(st)) return;
    const int n = std::min(st.reading().nc, MaxCards);
    const bool shown = shownRowCursor(st) >= 0;
    int slot = -1;
    switch (action) {
    case TableAction::CursorFirst:
        for (int k = 0; k < n && slot < 0; ++k)
            if (liesInRow(st, k)) slot = k;
        break;
    case TableAction::CursorLast:
        for (int k = n - 1; k >= 0 && slot < 0; --k)
            if (liesInRow(st, k)) slot = k;
        break;
    default: {
        if (controls_.rowCursor < 0) controls_.rowCursor = n / 2; // it first shows mid-row
        const int at = cursorSlot();
        if (!shown || at < 0) {
            slot = at;
            break;
        }
        const int step = action == TableAction::CursorLeft ? -1 : 1;
        slot = at;
        for (int k = at + step; k >= 0 && k < n; k += step)
            if (liesInRow(st, k)) {
                slot = k;
                break;
            }
    }
    }
    if (slot < 0) return;
    controls_.rowCursor = slot;
    controls_.mark = -1; // the keys are with the row now
    showMarks();
}

void TableKeys::moveMark(int step) {
    const int count = markCount(st);
    if (count == 0) return;
    const int mark = shownMark(st);
    controls_.mark = mark < 0 ? (step > 0 ? 0 : count - 1) : (mark + step + count) % count;
    controls_.rowCursor = -1;
    showMarks();
}

void TableKeys::activate() {
    const int mark = shownMark(st);
    if (mark >= 0) {
        if (mark == st.reading().spp.count())
            ops.openAdditionalCard();
        else
            ops.clickPosition(mark);
        showMarks(); // what the position shows now
        return;
    }
    if (!drawingFromRow(st)) {
        moveMark(1); // nothing marked yet: the first position
        return;
    }
    const int slot = shownRowCursor(st) >= 0 ? controls_.rowCursor : -1;
    if (slot < 0) {
        moveCursor(TableAction::CursorRight); // the first press shows the cursor
        return;
    }
    ops.layFromRow(slot);
    // The cursor stays with the row: on the card that now lies nearest.
    controls_.rowCursor = slot;
    controls_.rowCursor = cursorSlot();
    showMarks();
}

void TableKeys::showMarks() {
    observer.controlsChanged();
    observer.tableChanged();
}

} // namespace core
