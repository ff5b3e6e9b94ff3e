#include "TableOperations.h"

#include "core/app/ProgramState.h"
#include "core/app/Startup.h"
#include "core/app/Table.h"
#include "core/app/TableDialogs.h"
#include "core/app/TableObserver.h"
#include "core/app/TablePhase.h"
#include "core/app/TableSurface.h"
#include "core/deck/Cutting.h"
#include "core/deck/Dealing.h"
#include "core/deck/Random.h"
#include "core/deck/Timing.h"
#include "core/lang/FailureMessage.h"
#include "core/spreads/SpreadFiles.h"

namespace core {

TableOperations::TableOperations(ProgramState& state, TableDialogs& d, TableObserver& o,
                                 TableSurface& s, Pacer& pacer, Random& r)
    : st(state), dialogs(d), observer(o), surface(s), random(r), shuffle_(pacer),
      significators_(pacer), cut_(s, pacer),
      autoDraw_(state, r, pacer, [this](int slot, int position) {
          st.CurrentCard = position;
          onclick(slot);
          CheckHit(position);
      }) {}

Prompt TableOperations::firstCardPrompt() const {
    // A spread of significators alone has no ordinary position to ask for: it is complete.
    return {Prompt::Kind::Position, st.spp.CdCountSign};
}

int TableOperations::slotOfCard(int card) const {
    for (int k = 0; k < st.nc && k < MaxCards; ++k)
        if (st.crd[k].number == card) return k;
    return -1;
}

void TableOperations::stopAll() {
    st.Shuffle = false;
    shuffle_.cancel();
    significators_.cancel();
    cut_.cancel();
    autoDraw_.cancel();
}

// --- Laying cards -------------------------------------------------------------------------

void TableOperations::onclick2(int slot) {
    st.crd[slot].x = TCard::OffTable;
    st.crd[slot].y = TCard::OffTable;
    observer.tableChanged();
}

void TableOperations::onclick(int slot) {
    TCard& card = st.crd[slot];
    onclick2(slot);
    TSpreadParser& spp = st.spp;
    if (st.CurrentCard < spp.CdCount) {
        const int n = st.CurrentCard;
        card.numberinspread = n;
        ++st.CurrentCard;
        spp.CdCard[n] = card.number;
        spp.CdChosen[n] = true;
        spp.CdReversed[n] = card.reversed;
        observer.positionChanged(n);
        // Between significators the prompt stays as it is.
        if (st.CurrentCard >= spp.CdCountSign)
            st.controls.prompt = {Prompt::Kind::Position, std::min(st.CurrentCard, spp.CdCount)};
        observer.controlsChanged();
        return;
    }
    // The spread is complete: the card becomes the additional card.
    st.AdditCard = card.number;
    st.AdditReversed = card.reversed;
    observer.additionalCardChanged();
}

bool TableOperations::layCard(int position, int card, bool reversed) {
    const int slot = slotOfCard(card);
    if (slot < 0) return false;
    st.crd[slot].reversed = reversed;
    st.CurrentCard = position;
    onclick(slot);
    CheckHit(position);
    return true;
}

void TableOperations::CheckHit(int i) {
    TSpreadParser& spp = st.spp;
    if (i < 0 || i >= spp.CdCount) return;
    if (spp.CdChosen[i]) {
        if (spp.CdOpened[i]) {
            dialogs.openMeaning(spp.CdCard[i], spp.CdReversed[i], spp.CdExplain[i]);
            return;
        }
        spp.CdOpened[i] = true;
        if (!spp.CdSign[i]) st.AdditAllowed = true;
        observer.positionChanged(i);
        return;
    }
    if (!st.itisinput && !spp.CdSign[i]) return; // filled from the row

    TableDialogs::CardRequest request;
    request.inputList = st.itisinput;
    request.significator = spp.CdSign[i];
    if (spp.CdSign[i]) {
        if (st.CurQuer >= 0) request.preselect = st.CurQuer;
        request.caption = spp.CdCountSign == 1
                              ? st.text(Text::SelectCard)
                              : st.text(Text::SelectCard) + u' ' + QString::number(i + 1);
    } else {
        request.caption = st.text(Text::CardForPosition) + u' ' +
                          QString::number(i - spp.CdCountSign + 1) + QStringLiteral(": ") +
                          spp.CdExplain[i];
    }
    for (;;) {
        const auto choice = dialogs.chooseCard(request);
        if (!choice) break;
        spp.inputnum = choice->card;
        spp.inputrev = choice->reversed;
        if (spp.holdsCard(spp.inputnum)) {
            dialogs.showMessage(st.text(Text::CardAlreadyInSpread));
            continue;
        }
        const int slot = slotOfCard(spp.inputnum);
        if (slot >= 0) {
            st.crd[slot].reversed = spp.inputrev;
            st.CurrentCard = i;
            onclick(slot);
            if (spp.CdSign[i]) significatorLaid();
            if (st.itisinput) st.controls.prompt = {Prompt::Kind::Input};
            observer.controlsChanged();
            CheckHit(i);
        } else if (st.nc > 0) {
            // A significator outside the cards in play (a court card with the Major Arcana only)
            // takes the place of the last card.
            TCard& last = st.crd[std::min(st.nc, MaxCards) - 1];
            last.number = spp.inputnum;
            last.reversed = spp.inputrev;
            st.CurrentCard = i;
            onclick(std::min(st.nc, MaxCards) - 1);
            CheckHit(i);
            significatorLaid();
            observer.controlsChanged();
        }
        break;
    }
    if (spp.CdCount > 0 && spp.isFull()) {
        st.controls.prompt = {Prompt::Kind::SpreadFilledByHand};
        st.CurrentCard = spp.CdCount;
        st.itisinput = false;
        observer.controlsChanged();
    }
}

void TableOperations::significatorLaid() {
    st.AdditAllowed = false;
    --st.signsneeded;
    if (st.signsneeded > 0) {
        st.controls.prompt = {Prompt::Kind::Significator};
    } else {
        st.CurrentCard = st.spp.CdCountSign;
        st.controls.prompt = firstCardPrompt();
    }
}

// --- Starting a reading -------------------------------------------------------------------

void TableOperations::MakeSpreadAndImages() {
    if (const Outcome read = ParseSpread(st.spp, st.folders, st.langu, st.sprName, st.windowWidth(),
                                         st.ShowCardWidth);
        !read)
        dialogs.showMessage(failureMessage(st.text(Text::SpreadDamaged), read, st.texts));
    st.signsneeded = st.spp.CdCountSign;
    st.CurrentCard = 0;
    observer.positionsRebuilt();
}

bool TableOperations::spreadCanBeLaid(const QString& spread) {
    TSpreadParser probe;
    probe.ResetParser();
    const Outcome read =
        ParseSpread(probe, st.folders, st.langu, spread, st.windowWidth(), st.ShowCardWidth);
    if (!read) {
        dialogs.showMessage(failureMessage(st.text(Text::SpreadDamaged), read, st.texts));
        return false;
    }
    // A spread without positions would lay an empty table that says it is complete.
    if (probe.CdCount == 0) {
        dialogs.showMessage(st.text(Text::SpreadDamaged));
        return false;
    }
    applyDeck(st); // the deck's folder may have changed since it was chosen
    if (probe.CdCount <= cardsInPlay(st.MajorOnly, st.numberofextracards)) return true;
    dialogs.showMessage(st.text(Text::SpreadNeedsMoreCards));
    return false;
}

void TableOperations::clearTable() {
    stopAll();
    st.SpreadReady = false;
    st.itisinput = false;
    st.ClickComeon = false; // a pending automatic draw belongs to the reading left behind
    st.controls.busy = false;
    observer.hideComments();
    st.controls.cutShown = false; // the old reading's cut cannot deal the new one
    st.controls.spreadAreaShown = false;
    st.controls.labelsShown = false;
    st.controls.additShown = false;
    st.toggled = false; // the spread area goes back to its place
    st.cantoggle = false;
    observer.controlsChanged();
    observer.tableChanged();
}

void TableOperations::Selectnewspread2Click() {
    const auto chosen = dialogs.chooseSpread({st.text(Text::SelectSpread), false});
    if (!chosen) return;
    const QString spread = chosen->isEmpty() ? st.sprName : *chosen;
    // An empty catalogue with no spread chosen before has nothing to lay.
    if (spread.isEmpty() || !spreadCanBeLaid(spread)) return;
    startReading(spread);
}

void TableOperations::startReading(const QString& spread) {
    st.sprName = spread;
    clearTable();
    st.spp.ResetParser();
    st.AdditAllowed = false;
    if (!st.sprName.isEmpty()) MakeSpreadAndImages();
    chooseSignificators(0);
}

void TableOperations::chooseSignificators(int from) {
    int i = from;
    while (i < st.spp.CdCount && !st.spp.CdSign[i])
        ++i;
    if (i >= st.spp.CdCount) {
        // Every significator is chosen: the reading waits for the shuffle.
        st.ClickComeon = st.drawauto;
        st.controls.shuffleShown = true;
        st.controls.stopShown = true;
        st.controls.cutShown = false;
        observer.controlsChanged();
        return;
    }
    significators_.after(timing::SignificatorWait, [this, i] {
        st.nc = cardsInPlay(st.MajorOnly, st.numberofextracards);
        const int before = st.signsneeded;
        const unsigned cancels = significators_.cancels();
        CheckHit(i);
        if (cancels != significators_.cancels()) return; // a new reading began meanwhile
        if (st.signsneeded == before) {
            // Cancelled: the reading cannot go on; a click on the table starts a new one.
            st.controls.shuffleShown = false;
            st.controls.stopShown = false;
            observer.controlsChanged();
            return;
        }
        if (i == 0) st.CurQuer = st.spp.CdCard[0];
        chooseSignificators(i + 1);
    });
}

void TableOperations::Input1Click() {
    const auto chosen = dialogs.chooseSpread(
        {st.text(Text::SelectSpread) + st.text(Text::SelectSpreadForInput), false});
    if (!chosen) return;
    const QString spread = chosen->isEmpty() ? st.sprName : *chosen;
    if (spread.isEmpty() || !spreadCanBeLaid(spread)) return;
    st.sprName = spread;
    clearTable();
    st.nc = cardsInPlay(st.MajorOnly, st.numberofextracards);
    st.spp.ResetParser();
    st.AdditAllowed = false;
    MakeSpreadAndImages();
    SetCards();
    st.controls.additShown = false;
    st.itisinput = true;
    SpeedButton2Click();
    observer.hideComments();
    st.controls.prompt = {Prompt::Kind::Input};
    observer.controlsChanged();
}

// --- Shuffle, stop and the deal -----------------------------------------------------------

void TableOperations::SetCards() {
    layOutRow(st.crd, st.nc, st.numberofextracards, st.windowWidth());
    random.reseed();
    dealRandomOrder(st.crd, st.nc, st.UseReversed, random);
}

void TableOperations::SpeedButton1Click() {
    if (st.spp.CdCountSign == 0) st.nc = cardsInPlay(st.MajorOnly, st.numberofextracards);
    SetCards();
    observer.hideComments();
    st.controls.stopEnabled = true;
    st.Shuffle = true;
    st.SpreadReady = false;
    st.toggled = false;
    st.cantoggle = false;
    observer.controlsChanged();
    observer.tableChanged();
    random.reseed();
    shuffle_.cancel();
    shuffleFrame(0.8);
}

void TableOperations::shuffleFrame(double angle) {
    if (!st.Shuffle) return;
    shuffleExchanges(st.crd, st.nc, st.UseReversed, random);
    shuffle_.after(timing::ShuffleFrame, [this, angle] {
        if (!st.Shuffle) return;
        surface.drawLargeBack(shuffleCardPosition(st.windowWidth(), st.windowHeight(), angle));
        surface.flushTable();
        shuffleFrame(angle + 0.1);
    });
}

void TableOperations::SpeedButton2Click() {
    st.Shuffle = false;
    shuffle_.cancel();
    st.controls.shuffleShown = false;
    st.controls.stopShown = false;
    st.controls.stopEnabled = false;
    st.controls.cutShown = true;
    observer.controlsChanged();
    observer.tableChanged();
    if (st.doopening || st.itisinput || !st.cuttingdeck) Piling(10, 10);
}

void TableOperations::SpeedButton3Click() {
    Piling(st.windowWidth() / 2, st.windowHeight() / 2);
}

void TableOperations::Piling(int x, int y) {
    const bool cutDue = st.cuttingdeck && !st.doopening && !st.itisinput;
    if (cutDue) {
        if (!pileArea(st.windowWidth(), st.windowHeight()).contains(x, y)) {
            st.doopening = false;
            return;
        }
        DoPile(cutPoint(x, st.windowWidth(), st.nc));
        return;
    }
    deal();
}

void TableOperations::DoPile(int ste) {
    st.controls.cutShown = false;
    st.controls.busy = true;
    observer.controlsChanged();
    const int w = st.windowWidth();
    const int h = st.windowHeight();
    const QRect button(tableGeometry(w, h, w, h).speedButton3,
                       QSize(SpeedButtonWidth, SpeedButtonHeight));
    cut_.play(cutAnimation(w, h, st.deck3piles, button), [this, ste] { finishCut(ste); });
}

void TableOperations::finishCut(int ste) {
    if (st.deck3piles)
        cutIntoThreePiles(st.crd, st.nc, ste);
    else
        cutOnce(st.crd, st.nc, ste);
    st.controls.busy = false;
    observer.controlsChanged();
    deal();
}

void TableOperations::deal() {
    st.controls.cutShown = false;
    st.SpreadReady = true;
    surface.fillTable(QRect(0, 0, st.windowWidth(), st.windowHeight())); // the wipe
    st.controls.spreadAreaShown = true;
    st.controls.prompt = firstCardPrompt();
    if (!st.itisinput) {
        int count = 0;
        const auto leaving = moveSignificatorsToEnds(st.crd, st.nc, st.spp, count);
        for (int k = 0; k < count; ++k)
            onclick2(leaving[k]);
    }
    st.controls.labelsShown = true;
    st.cantoggle = true;
    observer.controlsChanged();
    observer.tableChanged();
    if (st.ClickComeon) {
        autoDraw_.start([this] {
            st.ClickComeon = false;
            st.doopening = false;
        });
        return;
    }
    st.doopening = false;
}

// --- Clicks on the table ------------------------------------------------------------------

void TableOperations::FormMouseDown(int x, int y) {
    switch (tablePhase(st)) {
    case TablePhase::DrawingFromRow:
        for (int k = std::min(st.nc, MaxCards) - 1; k >= 0; --k) {
            if (st.crd[k].hit(x, y)) {
                onclick(k);
                break;
            }
        }
        break;
    case TablePhase::ChoosingSignificators: {
        int i = 0;
        while (i < st.spp.CdCount && st.spp.CdChosen[i] && i < st.spp.CdCountSign)
            ++i;
        CheckHit(i);
        break;
    }
    case TablePhase::Shuffling:
        SpeedButton2Click();
        break;
    case TablePhase::ReadyToShuffle:
        SpeedButton1Click();
        break;
    case TablePhase::WaitingForCut:
        Piling(x, y);
        break;
    case TablePhase::NoReading:
        Selectnewspread2Click();
        break;
    case TablePhase::Busy:
    case TablePhase::Waiting:
        break;
    }
}

// --- Options ------------------------------------------------------------------------------

void TableOperations::Usereversedpositions1Click() {
    st.UseReversed = !st.UseReversed;
}

void TableOperations::MajorArcanaonly1Click() {
    st.MajorOnly = !st.MajorOnly;
    observer.controlsChanged();
}

void TableOperations::Drawcardsautomatically1Click() {
    st.drawauto = !st.drawauto;
    if (st.Shuffle || st.controls.shuffleShown || st.controls.cutShown)
        dialogs.showMessage(
            st.text(st.drawauto ? Text::AutoDrawSwitchedOn : Text::AutoDrawSwitchedOff));
}

void TableOperations::CutDeck1Click() {
    st.cuttingdeck = !st.cuttingdeck;
}

void TableOperations::Cutdeckin3piles1Click() {
    st.deck3piles = !st.deck3piles;
}

void TableOperations::Showlayouttips1Click() {
    st.usetips = !st.usetips;
    observer.tipsChanged();
}

} // namespace core
