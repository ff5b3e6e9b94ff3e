#pragma once

#include "core/util/Outcome.h"

#include <QString>
#include <QStringList>

#include <array>

namespace core {

// One spread: its positions (place, explanation, significator flag) and the cards laid into them.
// Significator positions come first; position i of the rest is shown with number
// i - CdCountSign + 1.
class TSpreadParser {
public:
    static constexpr int MaxPositions = 79;
    // File coordinates beyond this are taken for a damaged file: no real layout reaches them, and
    // scaled by 1.5 they still fit the coordinates a window can take.
    static constexpr qint32 CoordinateLimit = 20000;

    std::array<qint32, MaxPositions> CdPosX{};
    std::array<qint32, MaxPositions> CdPosY{};
    std::array<QString, MaxPositions> CdExplain{};
    std::array<qint32, MaxPositions> CdCard{};
    std::array<bool, MaxPositions> CdReversed{};
    std::array<bool, MaxPositions> CdSign{};
    qint32 CdCount = 0;
    qint32 CdCountSign = 0;
    std::array<bool, MaxPositions> CdChosen{};
    std::array<bool, MaxPositions> CdOpened{};
    qint32 inputnum = 0;
    bool inputrev = false;

    // Prepares for a new reading (the caller clears AdditAllowed, which lives in the program
    // state).
    void ResetParser();
    // Prepares for the spread editor: new positions appear at (100, 20).
    void ResetForEdit();

    // Reads spread file lines into the positions, in file coordinates. A failure (without the
    // file's path) on a damaged file; what was read up to the damage stays (the count, the lines
    // before the bad one).
    Outcome readLines(const QStringList& lines);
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
    // "1. ", "S. " or "S2. ": the label written on an empty position.
    QString positionLabel(int i) const;
    // The tip of a position image.
    QString positionTip(int i) const;
};

} // namespace core
