#pragma once

#include "core/journal/JournalEntry.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace core {

class JournalLabels;

// What the user narrows the journal to. Every part that is set must hold.
struct JournalFilter {
    QString words;             // as typed: every word is found in the card titles, the spread's
                               // name, the deck, the comment or the file's name
    int card = -1;             // a card the reading lays, or -1 for any
    bool reversedOnly = false; // that card lies reversed
    QString spread;            // the spread's catalogue name, or empty for any
    QString deck;              // or empty for any
    QDate from, to;            // the days the reading was saved in; an invalid date is open
    bool operator==(const JournalFilter&) const = default;
};

// Whether every reading `narrower` lets through is one `wider` lets through, judged by the
// filters alone: the same choices, and the words typed further.
bool narrows(const JournalFilter& narrower, const JournalFilter& wider);

// Text as the search compares it: letter case, accents and the kind of apostrophe left aside,
// so "epees" finds "Épées" and "ежик" finds "ёжик" ("й" stays a letter of its own).
QString searchForm(const QString& text);

// The readings and the text each can be found by, in the words of one pack.
class JournalSearch {
public:
    JournalSearch() = default;
    JournalSearch(QList<JournalEntry> entries, const JournalLabels& labels);

    const QList<JournalEntry>& entries() const { return entries_; }
    // The positions in entries() of the readings the filter lets through, in their order; only
    // among `within` when given (positions in order, a wider filter's result).
    QList<int> filter(const JournalFilter& filter, const QList<int>* within = nullptr) const;
    bool matches(int index, const JournalFilter& filter, const QStringList& words) const;

private:
    QList<JournalEntry> entries_;
    QStringList searchTexts_; // one per entry, in searchForm
};

} // namespace core
