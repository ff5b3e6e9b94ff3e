#pragma once

#include "core/app/TableView.h"

#include <QString>

#include <functional>
#include <memory>

namespace core {

struct ProgramState;
class Pacer;
class Random;

// The operations of a reading on the table: choosing a spread and its significators, shuffling,
// cutting, dealing the row, laying cards into the spread, turning them up, the automatic draw and
// manual input. They act on the program state and ask the view for everything on the screen.
class TableOperations {
public:
    TableOperations(ProgramState& state, TableView& view, Pacer& pacer, Random& random);

    // Menu commands and buttons.
    void Selectnewspread2Click();
    void Input1Click();
    void SpeedButton1Click(); // Shuffle
    void SpeedButton2Click(); // Stop
    void SpeedButton3Click(); // Cut deck
    void Usereversedpositions1Click();
    void MajorArcanaonly1Click();
    void Drawcardsautomatically1Click();
    void CutDeck1Click();
    void Cutdeckin3piles1Click();
    void Showlayouttips1Click();

    // A left click on the table at (x, y) of its client area.
    void FormMouseDown(int x, int y);
    // A click on the image of spread position i.
    void crdbmpclick(int i) { CheckHit(i); }

    // The operations the commands are made of.
    // Clears the table and lays out the spread's empty positions, then asks for its significators.
    void startReading(const QString& spread);
    void MakeSpreadAndImages();
    void CheckHit(int i);
    void SetCards();
    void Piling(int x, int y);
    void onclick(int slot);
    void onclick2(int slot);

private:
    void deal();
    struct CutPlayer;
    void DoPile(int ste);
    void finishCut(int ste);
    void DoRandomDraw(std::function<void()> done);
    void drawNextRandom(int i, quint64 generation, std::function<void()> done);
    void chooseSignificators(int i, quint64 generation);
    void shuffleFrame(double angle, quint64 generation);
    void significatorLaid();
    // The prompt for the first ordinary position.
    QString firstCardPrompt() const;
    int slotOfCard(int card) const;
    void clearTable();

    ProgramState& st;
    TableView& view;
    Pacer& pacer;
    Random& random;
    quint64 shuffleGeneration_ = 0;
};

} // namespace core
