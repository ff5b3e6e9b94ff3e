#pragma once

#include <QString>
#include <QStringList>

namespace core {

// What the name of a card picture stands for, read from the ways decks usually name their files:
// the Major Arcana by number (any prefix, leading zeros or not) or by name, the Minor Arcana by
// suit and rank in either order, the card back, and the program's own numbers. Names are
// understood in English and in the languages of the program's packs.
struct CardName {
    enum class Kind { Unknown, Card, Back };
    Kind kind = Kind::Unknown;
    int card = -1;         // 0 .. 78 for a card
    bool byNumber = false; // only a bare number said which card it is

    bool operator==(const CardName&) const = default;
};

// The words of a file name (without its extension): lower case, accents and letter case aside,
// letters and digits split apart ("ar01" gives "ar" and "01").
QStringList nameTokens(const QString& baseName);

// Whether a token is one the names are read from (a card's name, a suit, a rank or the back), as
// opposed to a deck's own prefix or version.
bool isCardWord(const QString& token);

// The card the words stand for. A name that could mean two cards is unknown.
CardName recogniseCardName(const QStringList& tokens);
inline CardName recogniseCardName(const QString& baseName) {
    return recogniseCardName(nameTokens(baseName));
}

} // namespace core
