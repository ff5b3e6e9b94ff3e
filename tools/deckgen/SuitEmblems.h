// The four suit emblems: a leafing wand with a flame, a goblet, a sword, a pentacle disc.
#pragma once

#include "Palette.h"

#include <QPainter>
#include <QRectF>

namespace deckgen {

enum class EmblemDetail { Full, Simple };

// Width over height of each emblem's drawing, to lay out pips.
qreal suitEmblemAspect(int suit);

// Draws the emblem as large as fits in box, centred; Simple leaves out fine details
// so the emblem stays clear at small sizes.
void drawSuitEmblem(QPainter& p, int suit, const QRectF& box, const Inks& main, const Inks& second,
                    EmblemDetail detail = EmblemDetail::Full);

} // namespace deckgen
