// Where the pips of a numbered card stand, in the manner of playing cards.
#pragma once

#include <QPointF>
#include <QVector>

namespace deckgen {

// Pip centres for ranks 1 to 10, in a unit square: x 0 left column, 0.5 middle, 1 right
// column; y 0 top row, 1 bottom row.
QVector<QPointF> pipPositions(int rank);

} // namespace deckgen
