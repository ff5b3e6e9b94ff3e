#include "SelectCardList.h"

#include "core/deck/CardNumbers.h"

namespace core {
namespace {

int swapStrength(int v, bool strength11) {
    if (!strength11) return v;
    if (v == 8) return 11;
    if (v == 11) return 8;
    return v;
}

} // namespace

int entryCard(int e, bool inputList, int nc, bool strength11) {
    int card;
    if (inputList) {
        card = cardForDealValue(e, nc);
    } else if (e > 33) {
        card = e + 40;
    } else if (e >= 30) {
        card = e + 30;
    } else if (e >= 26) {
        card = e + 20;
    } else if (e >= 22) {
        card = e + 10;
    } else {
        card = e;
    }
    return swapStrength(card, strength11);
}

QList<int> selectCardEntries(bool inputList, int nc, bool strength11) {
    const int count = inputList ? std::min(nc, MaxCards) : (nc == 23 || nc == 79 ? 39 : 38);
    QList<int> cards;
    for (int e = 0; e < count; ++e)
        cards << entryCard(e, inputList, nc, strength11);
    return cards;
}

int entryOfCard(int card, bool inputList, int nc, bool strength11) {
    return int(selectCardEntries(inputList, nc, strength11).indexOf(card));
}

} // namespace core
