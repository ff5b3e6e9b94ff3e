#include "AutoDraw.h"

#include "core/app/ProgramState.h"
#include "core/deck/Random.h"
#include "core/deck/Timing.h"

namespace core {

void AutoDraw::start(std::function<void()> done) {
    sequence_.cancel();
    done_ = std::move(done);
    random.reseed();
    drawFrom(0);
}

void AutoDraw::drawFrom(int i) {
    const Spread& spp = st.reading().spp;
    while (i < spp.count() && spp.positions[i].significator)
        ++i;
    if (i >= spp.count()) {
        if (done_) done_();
        return;
    }
    sequence_.after(timing::AutoDrawStep, [this, i] {
        const int slot = pickSlot();
        if (slot < 0) { // the row holds no card the spread lacks
            if (done_) done_();
            return;
        }
        lay_(slot, i);
        drawFrom(i + 1);
    });
}

int AutoDraw::pickSlot() {
    const int n = std::min(st.reading().nc, MaxCards);
    int candidates = 0;
    for (int k = 0; k < n; ++k)
        if (st.reading().crd[k].isPainted() &&
            !st.reading().spp.holdsCard(st.reading().crd[k].number))
            ++candidates;
    if (candidates == 0) return -1;
    for (int attempt = 0; attempt < 100000; ++attempt) {
        const int v = cardForDealValue(random(st.reading().nc), st.reading().nc);
        if (st.reading().spp.holdsCard(v)) continue;
        for (int k = 0; k < n; ++k)
            if (st.reading().crd[k].number == v) return k;
    }
    // A row that holds cards from outside the game: take one of them.
    for (int k = 0; k < n; ++k)
        if (st.reading().crd[k].isPainted() &&
            !st.reading().spp.holdsCard(st.reading().crd[k].number))
            return k;
    return -1;
}

} // namespace core
