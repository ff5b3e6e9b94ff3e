// The picture of a numbered minor card: one great emblem for the ace, pips for the others.
#pragma once

#include "CardCatalog.h"
#include "Palette.h"

#include <QPainter>

namespace deckgen {

void drawPipCard(QPainter& p, const CardId& card, const SuitScheme& s);

} // namespace deckgen
