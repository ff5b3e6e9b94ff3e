/*
 * Turns one reading file into a journal entry and gives the entry's derived views.
 * readJournalEntry reads the file's lines, parses the head, then parses the body with the record
 * the head gave. It then copies the record's fields into the entry. A failing step stops there and
 * leaves an entry that holds only the path, size, time and failure.
 */
#include "JournalEntry.h"

#include "core/deck/CardNumbers.h"
#include "core/util/TextFiles.h"

namespace core {

// A comment that opens with blank lines still yields its first words. An empty or all-blank
// comment gives an empty string.
QString JournalEntry::commentHeadline() const {
    for (const QString& line : splitLines(comment)) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty()) return trimmed;
    }
    return QString();
}

// A count one above the Major Arcana or one above the full deck marks a deck with the extra card.
bool JournalEntry::extraCardDeck() const {
    return cardsInPlay == MajorCount + 1 || cardsInPlay == FullDeckCount + 1;
}

bool JournalEntry::operator==(const JournalEntry& o) const {
    // Failures compare by kind, line and detail only. Two absent failures are equal.
    const auto sameFailure = [](const std::optional<Failure>& a, const std::optional<Failure>& b) {
        return a.has_value() == b.has_value() &&
               (!a || (a->kind == b->kind && a->line == b->line && a->detail == b->detail));
    };
    return path == o.path && size == o.size && modified == o.modified &&
           sameFailure(failure, o.failure) && spread == o.spread && deck == o.deck &&
           cardsInPlay == o.cardsInPlay && thalmerStyle == o.thalmerStyle &&
           strength11 == o.strength11 && positions == o.positions && comment == o.comment;
}

JournalEntry readJournalEntry(const QString& path, qint64 size, qint64 modified) {
    JournalEntry entry;
    entry.path = path;
    entry.size = size;
    entry.modified = modified;
    const auto failed = [&entry](const Failure& failure) {
        entry.failure = failure.at(QString());
        return entry;
    };
    // The reading file's own reader: regular files within a reading's size only.
    const Result<QStringList> lines = readReadingLines(path);
    if (!lines) return failed(lines.failure());
    Result<ReadingRecord> reading = parseReadingHead(*lines);
    if (!reading) return failed(reading.failure());
    // The file's own first line says how many positions it holds: the journal shows the reading
    // as it was saved, whatever became of its spread since.
    if (const Outcome body = parseReadingBody(*lines, *reading); !body)
        return failed(body.failure());
    // Fields are copied only after both parts parse, so an unreadable file keeps spread, deck and
    // positions at their defaults.
    entry.spread = reading->spread;
    entry.deck = reading->deck;
    entry.cardsInPlay = reading->cardsInPlay;
    entry.thalmerStyle = reading->thalmerStyle;
    entry.strength11 = reading->strength11;
    entry.positions = reading->positions;
    entry.comment = reading->comment;
    return entry;
}

} // namespace core
