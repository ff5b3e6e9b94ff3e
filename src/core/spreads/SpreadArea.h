#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace core {

class Spread;

// The size of a card picture at a spread position (and of the additional card): the shown card
// size, or 1.3 times it in windows wider than 1200.
QSize positionSize(int windowWidth, int showCardWidth, int showCardHeight);

// Where everything of a spread lies inside the spread area, in the area's content coordinates.
struct SpreadAreaLayout {
    QSize position;         // the size of every position picture
    QList<QRect> positions; // one rectangle per position
    QRect marker;           // the 10 x 10 marker beyond the farthest position
    QSize extent;           // the area's content size: every position and the marker
};

SpreadAreaLayout spreadAreaLayout(const Spread& spp, int windowWidth, int showCardWidth,
                                  int showCardHeight);

} // namespace core
