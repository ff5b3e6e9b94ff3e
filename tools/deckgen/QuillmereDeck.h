// The second built-in deck "Quillmere": 79 cards in ink on parchment with a vermilion accent.
#pragma once

#include <QImage>

namespace deckgen {

QImage renderQuillmereCard(int number);

} // namespace deckgen
