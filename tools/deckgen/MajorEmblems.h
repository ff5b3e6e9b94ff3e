// The emblems of the 22 Major Arcana, drawn in gold on the night window of the card.
#pragma once

#include "Palette.h"

#include <QPainter>

namespace deckgen {

// Draws the emblem of card number (0 to 21) centred on the painter's origin, within
// about 280 x 450 units.
void drawMajorEmblem(QPainter& p, int number, const SuitScheme& s);

} // namespace deckgen
