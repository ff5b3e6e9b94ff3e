#pragma once

#include "core/util/Outcome.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace core {

// One place of a spread: where it lies, what it stands for, and whether it holds a significator.
struct Position {
    qint32 x = 0;
    qint32 y = 0;
    QString explanation;
    bool significator = false;
    bool operator==(const Position&) const = default;
};

// The card laid into a position.
struct LaidCard {
    qint32 card = -1;
    bool reversed = false;
    bool chosen = false; // a card lies there
    bool opened = false; // face up
    bool operator==(const LaidCard&) const = default;
};

// One spread: its positions, significators first, and beside them the cards laid into them (one
// record for each position).
class Spread {
public:
    static constexpr int MaxPositions = 79;
    // File coordinates beyond this are taken for a damaged file: no real layout reaches them, and
    // scaled by 1.5 they still fit the coordinates a window can take.
    static constexpr qint32 CoordinateLimit = 20000;

    std::vector<Position> positions;
    std::vector<LaidCard> laid;

    int count() const { return int(positions.size()); }
    // How many positions hold significators.
    int significators() const;
    // Gives the spread n positions (each new one empty at (0, 0)) with no card laid.
    void resize(int n);
    // Adds a position at the end, with no card laid.
    void append(const Position& position);
    // Removes position i; the later ones move down one.
    void remove(int i);
    // An empty spread: no positions, no cards.
    void clear();
    // Takes every laid card off, keeping the positions.
    void clearCards();

    // Where a position the file does not give lies: off the table.
    static Position unreadPosition() { return {-200, -200, {}, false}; }
    // Reads spread file lines into the positions, in file coordinates. A failure (without the
    // file's path) on a damaged file; what was read up to the damage stays: the file's count of
    // positions, those of the lines before the bad one, the rest as `unread`.
    Outcome readLines(const QStringList& lines, const Position& unread = unreadPosition());
    // How the table shows a file coordinate: x is shown at round(x * scale) + shift, y at
    // round(y * scale).
    struct Placement {
        double scale = 1.0;
        qint64 shift = 0;
    };
    // The placement that centres the positions (in file coordinates) for a main window of outer
    // width `windowWidth`, enlarged in wide windows and shrunk when too wide for the table.
    Placement placement(int windowWidth, int cardWidth) const;
    // Lays the positions out for a main window of outer width `windowWidth`.
    void layOut(int windowWidth, int cardWidth);
    // The lines of the spread file for the positions as they are now.
    QStringList fileLines(int windowWidth) const;
    // The file line of position i placed at (x, y).
    QString fileLine(int i, qint64 x, qint64 y) const;

    // Whether the spread holds the card anywhere.
    bool holdsCard(int card) const;
    // Whether every position holds a card.
    bool isFull() const;

    // The number position i is known by. Regular positions count from 1 after the
    // significators; a significator's number is its place among them, from 1.
    int positionNumber(int i) const;
    // How position i is named: "3" for a regular position, "S2" for a significator, or "S" for
    // the only one unless `numberLoneSignificator`.
    QString positionLabel(int i, bool numberLoneSignificator = false) const;
    // "1. ", "S. " or "S2. ": the label written on an empty position.
    QString emptyPositionLabel(int i) const;
    // The tip of a position image: "1. explanation", the explanation of the only significator,
    // or the explanation and the significator's number after `gap`.
    QString positionTitle(int i, const QString& gap = QStringLiteral(" ")) const;
};

} // namespace core
