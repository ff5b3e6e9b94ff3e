// The court cards: a crest for page, knight, queen and king of each suit.
#pragma once

#include "CardCatalog.h"
#include "Palette.h"

#include <QPainter>

namespace deckgen {

void drawCourtFigure(QPainter& p, const CardId& card, const SuitScheme& s);

} // namespace deckgen
