#pragma once

#include "core/journal/JournalEntry.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace core {

class JournalLabels;

// The readings at `shown` (positions in `entries`) as the lines of a CSV file for a spreadsheet:
// a header in the pack's words, then one reading a line (date and time, spread, deck, number of
// cards, the cards laid, the comment, the file). Fields are separated by commas and quoted where
// they need it; a comment's line breaks become " / ", so every reading stays on its line.
QStringList journalCsvLines(const QList<JournalEntry>& entries, const QList<int>& shown,
                            const JournalLabels& labels);

// One CSV field: quoted when it holds a comma, a quote or a line break, its quotes doubled.
QString csvField(const QString& text);

} // namespace core
