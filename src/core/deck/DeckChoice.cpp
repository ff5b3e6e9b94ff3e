#include "DeckChoice.h"

#include "core/app/ProgramState.h"
#include "core/deck/CardFiles.h"
#include "core/lang/LangPack.h"
#include "core/util/TextFiles.h"

#include <algorithm>

namespace core {

QStringList deckEntries(const QString& tarotDir) {
    QStringList entries = visibleEntries(tarotDir + QStringLiteral("/Pics"));
    // Names that differ only in letter case keep a fixed order between them.
    std::sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return entries;
}

void applyDeckChoice(ProgramState& state, const QString& deck, bool thalmer, bool strength11) {
    state.DeskName = deck;
    state.ThalmerStyle = thalmer;
    state.Strength11 = strength11;
    state.numberofextracards = extraCardCount(state.TarotDir, deck);
    SetTitles(state);
}

} // namespace core
