#include "Dealing.h"

#include "core/deck/Random.h"
#include "core/spreads/Spread.h"
#include "core/util/Rounding.h"

#include <cmath>

namespace core {

QPoint rowSlotPosition(int i, int n, int e, int w) {
    if (n <= 0) return {20, 9};
    const qint64 across = qint64(i) * (w - 78);
    const qint64 x = roundHalfEven(double(across) / n) + 20;
    const qint64 d = qint64(i) - roundHalfEven(n / 2.0) + 1;
    const qint64 spread = qint64(n - e) * (n - e);
    const qint64 y =
        spread == 0 ? 9 : roundHalfEven(double(6084 * d * d) / double(20 * spread)) + 9;
    return {int(x), int(y)};
}

void layOutRow(Row& row, int n, int e, int w) {
    for (int i = 0; i < n && i < MaxCards; ++i) {
        const QPoint p = rowSlotPosition(i, n, e, w);
        row[i].x = p.x();
        row[i].y = p.y();
    }
}

void dealRandomOrder(Row& row, int n, bool useReversed, Random& random) {
    n = std::min(n, MaxCards);
    std::array<bool, MaxCards> taken{};
    for (int j = 0; j < n; ++j) {
        int v;
        do {
            v = cardForDealValue(random(n), n);
        } while (taken[v]);
        taken[v] = true;
        row[j].number = v;
        row[j].reversed = useReversed && random(78) > 38;
    }
}

void shuffleExchanges(Row& row, int n, bool useReversed, Random& random) {
    n = std::min(n, MaxCards);
    for (int pass = 0; pass < 66; ++pass) {
        const int p = random(n);
        const int q = random(n);
        std::swap(row[p].number, row[q].number);
        if (useReversed) {
            const int r = random(78);
            const int s = random(n);
            row[s].reversed = r > 38;
        }
    }
}

std::array<int, MaxCards> moveSignificatorsToEnds(Row& row, int n, const Spread& spp, int& count) {
    std::array<int, MaxCards> leaving{};
    count = 0;
    n = std::min(n, MaxCards);
    int k = 0;
    int t = 0;
    for (int i = 0; i < spp.count(); ++i) {
        if (!spp.positions[i].significator) continue;
        for (int j = 0; j < n; ++j) {
            if (row[j].number != spp.laid[i].card) continue;
            if (k < 0 || k >= n) break;
            row[j].number = row[k].number;
            row[k].number = spp.laid[i].card;
            leaving[count++] = k;
            k = n - 1 - k + t;
            t = 1 - t;
            break;
        }
    }
    return leaving;
}

QPoint shuffleCardPosition(int w, int h, double angle) {
    const int cx = w / 2 - 55;
    const int cy = h / 2 - 135;
    return {cx + int(roundHalfEven(65 * std::cos(angle))),
            cy + int(roundHalfEven(55 * std::sin(angle)))};
}

} // namespace core
