#pragma once

#include <QString>
#include <QStringList>

namespace core {

class ProgramFolders;

// The entries of the Pics folder, files and folders alike, without any name that begins with ".",
// in the order the deck list shows them: alphabetical, letter case aside. Empty when the folder
// is missing.
QStringList deckEntries(const ProgramFolders& folders);

// What the deck dialog returns: the deck and the two naming options of its titles.
struct DeckChoice {
    QString deck;
    bool ThalmerStyle = false;
    bool Strength11 = false;
};

} // namespace core
