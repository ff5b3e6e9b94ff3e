#pragma once

#include "core/output/ReadingFile.h"
#include "core/util/Outcome.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace core {

// One saved reading as the journal lists it: the file (its path, size and time, by which the
// index knows whether it changed) and what it holds, or why it cannot be read.
struct JournalEntry {
    QString path;
    qint64 size = 0;
    qint64 modified = 0;            // milliseconds since the epoch: the time the reading was saved
    std::optional<Failure> failure; // why the file cannot be read (its path left out)

    QString spread; // the catalogue name, as the file gives it
    QString deck;
    int cardsInPlay = 0;
    bool thalmerStyle = false;
    bool strength11 = false;
    QList<ReadingCard> positions; // the laid cards, in position order
    QString comment;              // lines joined by CR LF; empty when there is none

    bool readable() const { return !failure; }
    QDateTime savedAt() const { return QDateTime::fromMSecsSinceEpoch(modified); }
    // The comment's first line that holds anything.
    QString commentHeadline() const;
    // Whether the reading was made with a deck that has the extra 79th card.
    bool extraCardDeck() const;
    bool operator==(const JournalEntry& other) const;
};

// Reads the reading file at `path` (of `size` bytes, saved at `modified`) into an entry; a file
// that cannot be read gives an entry with its problem. The file is only read.
JournalEntry readJournalEntry(const QString& path, qint64 size, qint64 modified);

} // namespace core
