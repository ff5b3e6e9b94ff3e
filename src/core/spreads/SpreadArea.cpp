/*
 * Works out where a spread's position pictures and a small marker lie in the spread area, and how
 * large its content must be. Pictures are 1.3 times the shown card in windows wider than 1200, and
 * each rectangle starts at its position's x, y.
 */
#include "SpreadArea.h"

#include "core/spreads/Spread.h"
#include "core/util/Rounding.h"

#include <algorithm>

namespace core {

QSize positionSize(int windowWidth, int showCardWidth, int showCardHeight) {
    if (windowWidth <= 1200) return {showCardWidth, showCardHeight};
    return {int(roundHalfEven(1.3 * showCardWidth)), int(roundHalfEven(1.3 * showCardHeight))};
}

SpreadAreaLayout spreadAreaLayout(const Spread& spp, int windowWidth, int showCardWidth,
                                  int showCardHeight) {
    SpreadAreaLayout layout;
    layout.position = positionSize(windowWidth, showCardWidth, showCardHeight);
    int farX = 0;
    int farY = 0;
    // Starting from a 10 by 10 box at the origin keeps the extent at least 10 by 10 when there are
    // no positions.
    QRect covered(0, 0, 10, 10);
    const int count = std::clamp(spp.count(), 0, Spread::MaxPositions);
    for (int i = 0; i < count; ++i) {
        const QRect place(QPoint(spp.positions[i].x, spp.positions[i].y), layout.position);
        layout.positions << place;
        farX = std::max(farX, spp.positions[i].x);
        farY = std::max(farY, spp.positions[i].y);
        covered |= place;
    }
    // The marker lies beyond the farthest position; the area covers it and every position.
    layout.marker = QRect(farX + showCardWidth, farY + showCardHeight, 10, 10);
    covered |= layout.marker;
    // right()+1 and bottom()+1 turn QRect's inclusive edges into sizes.
    layout.extent = QSize(std::max(covered.right() + 1, 1), std::max(covered.bottom() + 1, 1));
    return layout;
}

} // namespace core
