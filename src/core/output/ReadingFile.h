#pragma once

#include "core/util/FileWriter.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace core {

// A card as a reading file names it: its number and whether it lies reversed.
struct ReadingCard {
    int number = 0;
    bool reversed = false;
    bool operator==(const ReadingCard&) const = default;
};

// Everything a reading file (.reading) holds. The file is UTF-8 with a byte order mark, CR LF
// after every line:
//   N                                  the spread's positions when it was saved
//   spread name                        the catalogue name, not the translated one
//   deck name                          a folder under Pics
//   C,major,reversed,newAge,strength11 cards in play and the four options, flags "1" or "0"
//   number,reversed,loose              C lines: the row in slot order; loose when not laid
//   number,reversed                    one line per position
//   comment lines                      only when there is a comment
struct ReadingRecord {
    int positionCount = 0; // the spread's positions when the reading was saved
    QString spread;
    QString deck;
    int cardsInPlay = 0;
    bool majorOnly = false;
    bool useReversed = false;
    bool thalmerStyle = false;
    bool strength11 = false;
    QList<ReadingCard> row;
    QList<ReadingCard> positions;
    QString comment; // lines joined by CR LF; empty when there is none
};

// The text with every "/" and "\" turned into ".".
QString SlashesToDots(QString text);

// The name offered when a reading is saved: the date, then " - " (" -" + the deck's name + "- "
// for a deck with the extra card, named in `extraCardDeck`) and the spread's display name, with
// no slashes anywhere.
QString defaultReadingName(const QString& shortDate, const QString& spreadName,
                           const QString& extraCardDeck = QString());

// The lines of the reading file, without line ends.
QStringList readingFileLines(const ReadingRecord& reading);
// Writes the file; the old file is replaced only once the new one is complete.
WriteOutcome writeReadingFile(const QString& path, const ReadingRecord& reading);

// Reading a file is done in two steps: the head names the spread, which must be found and read
// before the rest is laid.
//
// The file's lines, decoded as UTF-8 (a byte order mark is skipped) and trimmed of blanks and
// control characters at both ends. Invalid bytes become replacement characters, except in the
// spread's and the deck's names: then a failure (without the file's path).
Result<QStringList> readingLinesFromBytes(const QByteArray& bytes);
// A failure (logged) when the file is no regular file, is larger than a reading file can be,
// cannot be read or names its spread or deck with invalid bytes.
Result<QStringList> readReadingLines(const QString& path);
// Lines 1 to 4: the spread, the deck, C and the four options. A failure (with the damaged line,
// without the file's path) when the file is damaged: too few lines, a number that is not one, C
// outside 0..79, a deck or spread name that is not a plain name.
Result<ReadingRecord> parseReadingHead(const QStringList& lines);
// The row, the position lines (as many as line 1 says: the spread may have changed since) and the
// comment, into `reading`. A failure as parseReadingHead gives it when the file is damaged: too
// few lines, more positions than a spread can have, a card number that is not one or lies outside
// 0..78, a card twice in the row, or a laid card that is not in play when no spare slot is left
// for it (C = 79).
Outcome parseReadingBody(const QStringList& lines, ReadingRecord& reading);

} // namespace core
