#pragma once

#include <QString>
#include <QStringList>

namespace core {

struct ProgramState;

// The entries of the Pics folder, files and folders alike, without any name that begins with ".",
// in the order the deck list shows them: alphabetical, letter case aside. Empty when the folder
// is missing.
QStringList deckEntries(const QString& tarotDir);

// Makes `deck` the current deck with the two naming options, counts its extra card from 78.jpg
// and rebuilds the card titles. The deck's pictures and texts are read when next shown.
void applyDeckChoice(ProgramState& state, const QString& deck, bool thalmer, bool strength11);

} // namespace core
