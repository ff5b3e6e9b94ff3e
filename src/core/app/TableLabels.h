#pragma once

#include <QString>

namespace core {

struct ProgramState;

// The words of the table's labels, in the current language.
struct TableLabels {
    QString spread;    // Label1: the spread's name
    QString prompt;    // Label2: what to do next
    QString majorOnly; // Label4: the Major Arcana indicator, empty when all cards are in play
};

TableLabels tableLabels(const ProgramState& state);

// A card's title as the meaning window's caption shows it: "(reversed)" after a reversed card's.
QString cardCaption(const ProgramState& state, int card, bool reversed);

// What a screen reader says of a part of the table: its name and what it shows now.
struct AccessibleText {
    QString name;
    QString description;
};
// Position i: its label and explanation; the card lying there, face down, or empty.
AccessibleText positionAccessible(const ProgramState& state, int i);
// The table itself: the row of cards once it is dealt, with the card under the keyboard's cursor.
AccessibleText tableAccessible(const ProgramState& state);
// The additional card.
AccessibleText additionalCardAccessible(const ProgramState& state);

} // namespace core
