// The default deck "Velloran": 78 cards in indigo and gold with one colour scheme per suit.
#pragma once

#include <QImage>

namespace deckgen {

QImage renderVelloranCard(int number);

} // namespace deckgen
