#pragma once

#include "core/journal/JournalEntry.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace core {

class JournalLabels;
class ProgramFolders;

// A saved reading drawn small: every laid card at its place in the spread, with the picture of
// the deck it was laid with (the default deck when that one is not here).
struct ReadingPreview {
    struct Card {
        int number = 0;
        bool reversed = false;
        QRect place;     // in the spread file's coordinates
        QString label;   // "1. ", "S. ": as the table marks the position
        QString meaning; // what the position stands for
        QString title;   // the card as the reading names it, "(reversed)" added
        QString picture; // the card's picture file
    };
    QList<Card> cards;
    QRect extent;             // every place together
    bool spreadFound = false; // else the cards lie in rows, in position order
};

// Where the preview finds the spread and the pictures: the program's folders, the language and
// its catalogue, the size of a card on the table and the deck laid when a reading's is not here.
struct PreviewSources {
    const ProgramFolders* folders = nullptr;
    QString language;
    QStringList catalogue;
    QSize cardSize;
    QString defaultDeck;
};

ReadingPreview readingPreview(const JournalEntry& entry, const JournalLabels& labels,
                              const PreviewSources& sources);

} // namespace core
