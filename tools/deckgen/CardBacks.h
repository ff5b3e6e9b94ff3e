// The two card backs of the Velloran deck, each drawn at its own size.
#pragma once

#include <QImage>

namespace deckgen {

constexpr int kLargeBackWidth = 115;
constexpr int kLargeBackHeight = 196;
constexpr int kSmallBackWidth = 58;
constexpr int kSmallBackHeight = 98;

// A dark gold ornamental back; the picture looks the same turned by half a turn.
QImage renderCardBack(int width, int height);

} // namespace deckgen
