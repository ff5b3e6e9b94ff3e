#pragma once

#include <QList>

namespace core {

// The select-card dialog's list: which card each entry stands for. The input list holds every
// card in play in number order; the significator list the Major Arcana and the court cards (and
// the extra card when it is in play). With Strength numbered XI, entries 8 and 11 change places.
QList<int> selectCardEntries(bool inputList, int nc, bool strength11);
// The card of entry e.
int entryCard(int entry, bool inputList, int nc, bool strength11);
// The entry of a card in the list the dialog shows, or -1 when the list lacks it.
int entryOfCard(int card, bool inputList, int nc, bool strength11);

} // namespace core
