// Colours of the Velloran deck: one scheme for the Major Arcana and one per suit.
#pragma once

#include <QColor>

namespace deckgen {

// Four tones of one material (wood, silver, gold, glass) plus its outline.
struct Inks {
    QColor light;
    QColor mid;
    QColor dark;
    QColor outline;
    QColor accent;
};

struct SuitScheme {
    QColor frame;     // outer band of the card
    QColor frameDeep; // shadowed edge of the band
    QColor trim;      // fine metallic lines
    QColor trimLight; // highlight of the trim
    QColor panelTop;  // field behind the picture, top
    QColor panelBottom;
    QColor panelLine;  // inner border line of the field
    QColor indexInk;   // corner numerals and ranks
    QColor bannerFill; // title ribbon
    QColor bannerText;
    Inks emblem; // the main material of the suit emblem
    Inks second; // its second material (flame, hilt, jewels, star)
};

// suit -1 gives the Major Arcana; 0 Wands, 1 Cups, 2 Swords, 3 Pentacles.
const SuitScheme& velloranScheme(int suit);

} // namespace deckgen
