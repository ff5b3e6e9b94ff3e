/*
 * Maps a card number to its kind, suit and rank, and turns those into the strings a card face
 * shows: corner indices, roman numerals and titles. Numbers 0–21 are majors, 22–77 are four suits
 * of fourteen cards, and any other number is an extra card. The title functions call identifyCard
 * and then pick from fixed name tables.
 */
#include "CardCatalog.h"

#include "core/lang/ExtraDeckTitles.h"

#include <array>

namespace deckgen {

// Example: 46 gives inSuit (46-22)%14 = 10 and suit 24/14 = 1, so a Court card of rank 0 (Page) in
// Cups. 36 gives inSuit 0, so a Pip of rank 1, the ace. Negative numbers fall through to Extra,
// and suit stays -1.
CardId identifyCard(int number) {
    CardId id;
    id.number = number;
    if (number >= 0 && number <= 21) {
        id.kind = CardKind::Major;
        id.rank = number;
    } else if (number >= 22 && number <= 77) {
        const int inSuit = (number - 22) % 14;
        id.suit = (number - 22) / 14;
        if (inSuit < 10) {
            id.kind = CardKind::Pip;
            id.rank = inSuit + 1;
        } else {
            id.kind = CardKind::Court;
            id.rank = inSuit - 10;
        }
    } else {
        id.kind = CardKind::Extra;
        id.rank = number;
    }
    return id;
}

QString romanNumeral(int n) {
    if (n <= 0) return QStringLiteral("0");
    static const std::array<std::pair<int, const char*>, 7> parts{
        {{50, "L"}, {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}}};
    QString out;
    for (const auto& [value, letters] : parts) {
        while (n >= value) {
            out += QLatin1String(letters);
            n -= value;
        }
    }
    return out;
}

QString rankIndex(const CardId& card) {
    if (card.kind == CardKind::Court) {
        static const std::array<const char*, 4> courts{"P", "Kn", "Q", "K"};
        // card.rank is 0–3 here, as identifyCard sets it for courts.
        return QLatin1String(courts[card.rank]);
    }
    if (card.kind == CardKind::Pip)
        return card.rank == 1 ? QStringLiteral("A") : QString::number(card.rank);
    // Majors and extras reach this line and get the roman numeral of their rank.
    return romanNumeral(card.rank);
}

QString suitName(int suit) {
    static const std::array<const char*, 4> suits{"Wands", "Cups", "Swords", "Pentacles"};
    // Suits outside 0–3, including the -1 of majors and extras, give an empty string.
    return suit >= 0 && suit < 4 ? QLatin1String(suits[suit]) : QString();
}

QString velloranTitle(int number) {
    static const std::array<const char*, 22> majors{
        "The Fool",         "The Magician", "The High Priestess", "The Empress", "The Emperor",
        "The Hierophant",   "The Lovers",   "The Chariot",        "Strength",    "The Hermit",
        "Wheel of Fortune", "Justice",      "The Hanged Man",     "Death",       "Temperance",
        "The Devil",        "The Tower",    "The Star",           "The Moon",    "The Sun",
        "Judgement",        "The World"};
    static const std::array<const char*, 14> ranks{"Ace",  "Two",    "Three", "Four", "Five",
                                                   "Six",  "Seven",  "Eight", "Nine", "Ten",
                                                   "Page", "Knight", "Queen", "King"};
    const CardId card = identifyCard(number);
    if (card.kind == CardKind::Major) return QLatin1String(majors[number]);
    if (card.kind == CardKind::Extra) return QString();
    // Recomputed from the number because pip ranks (1–10) and court ranks (0–3) overlap. This
    // index instead runs 0–13 across both, which matches the order of ranks.
    const int inSuit = (number - 22) % 14;
    return QLatin1String(ranks[inSuit]) + QStringLiteral(" of ") + suitName(card.suit);
}

QString quillmereTitle(int number) {
    // A number outside the table gives an empty title rather than an index past its end.
    if (number < 0 || number >= int(core::ExtraDeckTitles.size())) return QString();
    return QLatin1String(core::ExtraDeckTitles[number]);
}

} // namespace deckgen
