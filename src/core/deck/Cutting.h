#pragma once

#include "core/deck/Dealing.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace core {

// The deck pile's area before the deal, in a window of outer size (w, h).
QRect pileArea(int w, int h);
// The cut point for a click at x: the number of cards in the first packet.
int cutPoint(int x, int w, int nc);

// The cut into three piles: the row's order becomes the third packet, the middle one, the first.
void cutIntoThreePiles(Row& row, int nc, int ste);
// The single cut: the packet below the cut point goes on top of the first one.
void cutOnce(Row& row, int nc, int ste);

// One step of the cut's animation on the table.
struct CutOp {
    enum Kind {
        ClearButton, // paint the Cut deck button's rectangle in the table colour
        Grab,        // copy `rect` of the table into the buffer, scaled to `size`
        Draw,        // draw the buffer's top-left `size` at `at`
        Pause,       // show what is drawn and wait `ms`
    };
    Kind kind;
    QRect rect;
    QSize size;
    QPoint at;
    int ms = 0;
};

// The whole animation for a window of outer size (w, h) and button rectangle `button`.
std::vector<CutOp> cutAnimation(int w, int h, bool threePiles, QRect button);

} // namespace core
