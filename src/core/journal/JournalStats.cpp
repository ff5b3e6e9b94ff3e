/*
 * Adds up the readable readings a filter shows, in one pass. Laid cards are counted in an array
 * indexed by card number. Each month's cards are counted by arcana in a map keyed by the month's
 * first day. Spreads are counted in a list whose places a hash keeps. Afterwards these become the
 * sorted lists of JournalStats.
 */
#include "JournalStats.h"

#include "core/deck/CardNumbers.h"

#include <QHash>
#include <QMap>

#include <algorithm>

namespace core {
namespace {

constexpr int SuitSize = 14;

} // namespace

std::optional<Arcana> arcanaOf(int card) {
    if (card >= 0 && card < MajorCount) return Arcana::Major;
    // Suits follow the Major Arcana in runs of 14. Card MajorCount + 15 gives 1 + 15 / 14 = 2,
    // which is Cups. The extra card and any number past it give nothing.
    if (card >= MajorCount && card < FullDeckCount)
        return Arcana(1 + (card - MajorCount) / SuitSize);
    return std::nullopt;
}

JournalStats journalStats(const QList<JournalEntry>& entries, const QList<int>& shown) {
    JournalStats stats;
    std::array<JournalStats::CardCount, MaxCards> cards{};
    QMap<QDate, JournalStats::Month> months;
    QHash<QString, int> spreadAt; // the spread's name in upper case: its place in the list
    for (int index : shown) {
        const JournalEntry& e = entries[index];
        if (!e.readable()) continue;
        ++stats.readings;
        const QDate day = e.savedAt().date();
        const QDate first(day.year(), day.month(), 1);
        JournalStats::Month& month = months[first];
        month.first = first;
        for (const ReadingCard& laid : e.positions) {
            JournalStats::CardCount& count = cards[size_t(laid.number)];
            count.card = laid.number;
            ++count.times;
            if (laid.reversed) ++count.reversed;
            ++stats.cardsLaid;
            if (const auto arcana = arcanaOf(laid.number)) ++month.cards[size_t(*arcana)];
        }
        // The upper-case key lets spellings that differ only in case count as one spread.
        const QString key = e.spread.toUpper();
        const auto at = spreadAt.constFind(key);
        if (at == spreadAt.constEnd()) {
            spreadAt.insert(key, int(stats.spreads.size()));
            stats.spreads.append({e.spread, 1});
        } else {
            ++stats.spreads[*at].readings;
        }
    }
    for (const auto& count : cards)
        if (count.times > 0) stats.cards.append(count);
    // Cards are gathered in number order and the sort is stable, so cards laid equally often stay
    // in number order.
    std::stable_sort(stats.cards.begin(), stats.cards.end(),
                     [](const auto& a, const auto& b) { return a.times > b.times; });
    // The map is ordered by date, so the months come earliest first.
    stats.months = months.values();
    std::sort(stats.spreads.begin(), stats.spreads.end(), [](const auto& a, const auto& b) {
        if (a.readings != b.readings) return a.readings > b.readings;
        return a.spread.compare(b.spread, Qt::CaseInsensitive) < 0;
    });
    return stats;
}

} // namespace core
