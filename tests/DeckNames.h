#pragma once

// File names under which decks usually come: the Major Arcana numbered with their names, each
// suit in another of the common schemes. Used by the import tests and the import benchmark.

#include <QString>

namespace decknames {

inline const char* const majorNames[22] = {
    "the-fool",         "the-magician", "the-high-priestess", "the-empress", "the-emperor",
    "the-hierophant",   "the-lovers",   "the-chariot",        "strength",    "the-hermit",
    "wheel-of-fortune", "justice",      "the-hanged-man",     "death",       "temperance",
    "the-devil",        "the-tower",    "the-star",           "the-moon",    "the-sun",
    "judgement",        "the-world"};

inline const char* const rankWords[14] = {"ace",  "two",    "three", "four", "five",
                                          "six",  "seven",  "eight", "nine", "ten",
                                          "page", "knight", "queen", "king"};

// The base name (no ending) of card n, 0 to 77.
inline QString conventionalName(int card) {
    if (card < 22)
        return QStringLiteral("%1-%2").arg(card, 2, 10, QChar(u'0')).arg(majorNames[card]);
    const int suit = (card - 22) / 14;
    const int rank = (card - 22) % 14 + 1;
    const QString word = QString::fromLatin1(rankWords[rank - 1]);
    switch (suit) {
    case 0: // "wands-ace", "wands-02", "wands-page"
        return QStringLiteral("wands-") +
               (rank == 1 || rank > 10 ? word : QStringLiteral("%1").arg(rank, 2, 10, QChar(u'0')));
    case 1: // "Ace of Cups", "7 of Cups", "Queen of Cups"
        return (rank == 1 || rank > 10 ? word.left(1).toUpper() + word.mid(1)
                                       : QString::number(rank)) +
               QStringLiteral(" of Cups");
    case 2: // "Swords 1" .. "Swords 14"
        return QStringLiteral("Swords %1").arg(rank);
    default: // "pentacles_two"
        return QStringLiteral("pentacles_") + word;
    }
}

} // namespace decknames
