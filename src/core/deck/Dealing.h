#pragma once

#include "core/deck/CardNumbers.h"
#include "core/deck/TCard.h"

#include <QPoint>

#include <array>

namespace core {

class Random;
class Spread;

using Row = std::array<TCard, MaxCards>;

// Where slot i of a row of n cards lies (e = 1 when the deck has the extra card), in a window of
// outer width w: a shallow arc, highest in the middle.
QPoint rowSlotPosition(int i, int n, int e, int w);
// Lays the n slots out along the arc.
void layOutRow(Row& row, int n, int e, int w);
// Gives the first n slots a fresh random order of exactly the cards in play, each reversed with
// probability one half when reversed cards are used.
void dealRandomOrder(Row& row, int n, bool useReversed, Random& random);
// One frame of the shuffle: 66 exchanges of numbers, and reversal draws when they are used.
void shuffleExchanges(Row& row, int n, bool useReversed, Random& random);
// Takes the significators' cards to the ends of the row (slot 0, n - 1, 1, n - 2, ...) and
// returns the slots that must leave the table, in order; -1 entries for significators whose
// card is not in the row are left out.
std::array<int, MaxCards> moveSignificatorsToEnds(Row& row, int n, const Spread& spp, int& count);

// The centre of the shuffle's ellipse and where the card back lies at angle a.
QPoint shuffleCardPosition(int w, int h, double angle);

} // namespace core
