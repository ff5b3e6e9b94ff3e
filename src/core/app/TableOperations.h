#pragma once

#include "core/app/AutoDraw.h"
#include "core/app/CutPlayer.h"
#include "core/app/Pacer.h"

#include <QString>

namespace core {

struct ProgramState;
struct Prompt;
class Random;
class TableDialogs;
class TableObserver;
class TableSurface;

// The operations of a reading on the table: choosing a spread and its significators, shuffling,
// cutting, dealing the row, laying cards into the spread, turning them up, the automatic draw and
// manual input. They act on the program state, ask the user through `dialogs`, report changes to
// `observer` and draw the animations on `surface`.
class TableOperations {
public:
    TableOperations(ProgramState& state, TableDialogs& dialogs, TableObserver& observer,
                    TableSurface& surface, Pacer& pacer, Random& random);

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
    // Lays the card from the row into the position, as the select-card dialog does, and turns it
    // up. False when the row does not hold the card.
    bool layCard(int position, int card, bool reversed);

    // Stops every animation and paced sequence (the window is closing).
    void stopAll();

private:
    void deal();
    void DoPile(int ste);
    void finishCut(int ste);
    void chooseSignificators(int from);
    void shuffleFrame(double angle);
    void significatorLaid();
    // Whether the spread can be read and laid with the cards of the deck in use; says why not
    // when it cannot. Takes the deck's card count and titles afresh.
    bool spreadCanBeLaid(const QString& spread);
    // The prompt for the first ordinary position.
    Prompt firstCardPrompt() const;
    int slotOfCard(int card) const;
    void clearTable();

    ProgramState& st;
    TableDialogs& dialogs;
    TableObserver& observer;
    TableSurface& surface;
    Random& random;
    PacedSequence shuffle_;
    PacedSequence significators_;
    CutPlayer cut_;
    AutoDraw autoDraw_;
};

} // namespace core
