#pragma once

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

    // Reads spread file lines into the positions, in file coordinates. False on a damaged file;
    // what was read up to the damage stays (the count, the lines before the bad one).
    bool readLines(const QStringList& lines);
    // Lays the positions out for a main window of outer width `windowWidth`.
    bool layOut(int windowWidth, int cardWidth);
    // The lines of the spread file for the positions as they are now.
    QStringList fileLines(int windowWidth) const;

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
