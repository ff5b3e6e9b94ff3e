// Card numbers of a deck: which card a number names and what it is called.
#pragma once

#include <QString>

namespace deckgen {

enum class CardKind { Major, Pip, Court, Extra };

// Court ranks in card order.
enum CourtRank { Page = 0, Knight = 1, Queen = 2, King = 3 };

struct CardId {
    int number = 0;
    CardKind kind = CardKind::Major;
    int suit = -1; // 0 Wands, 1 Cups, 2 Swords, 3 Pentacles; -1 for Major and Extra
    int rank = 0;  // Major: its number; Pip: 1 (ace) to 10; Court: a CourtRank
};

constexpr int kStandardCards = 78;
constexpr int kExtendedCards = 79;

CardId identifyCard(int number);

// "0" for zero, otherwise upper-case roman numerals ("XVIII").
QString romanNumeral(int n);

// Corner index of a minor card: "A", "2".."10", "P", "Kn", "Q", "K".
QString rankIndex(const CardId& card);

QString suitName(int suit);

// English titles of the Velloran deck, without numerals ("The High Priestess", "Ten of Cups").
QString velloranTitle(int number);

// The 79 fixed titles of the deck with the extra card, numerals included where they have one.
QString quillmereTitle(int number);

} // namespace deckgen
