#pragma once

#include "core/journal/JournalEntry.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace core {

// The Major Arcana and the four suits, in card order.
enum class Arcana { Major, Wands, Cups, Swords, Pentacles };
constexpr int ArcanaCount = 5;
// The part of the deck a card belongs to; nothing for the extra card.
std::optional<Arcana> arcanaOf(int card);

// What the readings a filter lets through add up to.
struct JournalStats {
    struct CardCount {
        int card = 0;
        int times = 0;    // laid this often
        int reversed = 0; // of which reversed
        bool operator==(const CardCount&) const = default;
    };
    struct Month {
        QDate first;                          // the month's first day
        std::array<int, ArcanaCount> cards{}; // cards laid that month, by Major Arcana and suit
        bool operator==(const Month&) const = default;
    };
    struct SpreadCount {
        QString spread; // the catalogue name as the first such reading gives it
        int readings = 0;
        bool operator==(const SpreadCount&) const = default;
    };

    int readings = 0;           // readable readings counted
    int cardsLaid = 0;          // cards in their positions, all readings together
    QList<CardCount> cards;     // most often first, then by card number; cards never laid left out
    QList<Month> months;        // months with readings, earliest first
    QList<SpreadCount> spreads; // most used first, then by name
};

// Counts the laid cards, the months and the spreads of the readable entries among `shown`
// (positions in `entries`); an unreadable file counts for nothing.
JournalStats journalStats(const QList<JournalEntry>& entries, const QList<int>& shown);

} // namespace core
