#pragma once

namespace core {

// Card numbers: 0-21 the Major Arcana, 22-77 four suits of 14 (ten numbered cards, then four
// court cards), 78 the extra card of a 79-card deck.
constexpr int MajorCount = 22;
constexpr int FullDeckCount = 78;
constexpr int ExtraCard = 78;
constexpr int MaxCards = 79;

// The number of cards in play: 22 or 78, plus one when the deck has the extra card.
constexpr int cardsInPlay(bool majorOnly, int numberOfExtraCards) {
    return numberOfExtraCards + (majorOnly ? MajorCount : FullDeckCount);
}

// The card that a slot value v (0 .. nc-1) of a fresh deal stands for: with 23 cards in play the
// 23rd card is the extra card 78, not 22.
constexpr int cardForDealValue(int v, int nc) {
    return (nc == 23 && v == 22) ? ExtraCard : v;
}

} // namespace core
