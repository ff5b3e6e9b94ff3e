// The second built-in deck "Quillmere": 79 cards in ink on parchment; the Major Arcana with a
// vermilion accent, each suit in its own colours.
#pragma once

#include <QImage>

namespace deckgen {

QImage renderQuillmereCard(int number);

} // namespace deckgen
