#include "TableOperations.h"

#include "core/app/ProgramState.h"
#include "core/app/Startup.h"
#include "core/app/Table.h"
#include "core/app/TableDialogs.h"
#include "core/app/TableKeys.h"
#include "core/app/TableObserver.h"
#include "core/app/TableSurface.h"
#include "core/deck/Cutting.h"
#include "core/deck/Dealing.h"
#include "core/deck/Random.h"
#include "core/deck/Timing.h"
#include "core/lang/FailureMessage.h"
#include "core/output/ReadingFile.h"
#include "core/spreads/SpreadFiles.h"

namespace core {
namespace {

// Fewer cards than this in play means the Major Arcana alone (22, or 23 with the extra card).
constexpr int MajorOnlyAtMost = 25;

} // namespace

TableOperations::TableOperations(ProgramState& state, TableDialogs& d, TableObserver& o,
                                 TableSurface& s, Pacer& pacer, Random& r)
    : st(state), rd(state.reading(ReadingKey{})), dialogs(d), observer(o), surface(s), random(r),
      shuffle_(pacer), significators_(pacer), cut_(s, pacer),
      autoDraw_(state, r, pacer, [this](int slot, int position) {
          rd.CurrentCard = position;
          layFromRow(slot);
          clickPosition(position);
      }) {}

TablePhase TableOperations::phase() const {
    return rd.phase;
}

void TableOperations::setPhase(TablePhase phase) {
    rd.phase = phase;
    observer.controlsChanged();
}

TablePhase TableOperations::drawingPhase() const {
    // Once a card of the complete spread is turned up, the row gives the additional card.
    const bool drawing = rd.CurrentCard < rd.spp.count() || rd.AdditAllowed;
    return drawing ? TablePhase::DrawingFromRow : TablePhase::Complete;
}

void TableOperations::settleDrawing() {
    if (rd.phase != TablePhase::DrawingFromRow && rd.phase != TablePhase::Complete) return;
    if (const TablePhase next = drawingPhase(); next != rd.phase) setPhase(next);
}

Prompt TableOperations::firstCardPrompt() const {
    // A spread of significators alone has no ordinary position to ask for: it is complete.
    return {Prompt::Kind::Position, rd.spp.significators()};
}

int TableOperations::slotOfCard(int card) const {
    for (int k = 0; k < rd.nc && k < MaxCards; ++k)
        if (rd.crd[k].number == card) return k;
    return -1;
}

void TableOperations::stopAll() {
    if (rd.phase == TablePhase::Shuffling) setPhase(TablePhase::ReadyToShuffle);
    shuffle_.cancel();
    significators_.cancel();
    cut_.cancel();
    autoDraw_.cancel();
}

// --- Laying cards -------------------------------------------------------------------------

void TableOperations::takeOffRow(int slot) {
    rd.crd[slot].x = TCard::OffTable;
    rd.crd[slot].y = TCard::OffTable;
    observer.tableChanged();
}

void TableOperations::layFromRow(int slot) {
    TCard& card = rd.crd[slot];
    takeOffRow(slot);
    Spread& spp = rd.spp;
    if (rd.CurrentCard < spp.count()) {
        const int n = rd.CurrentCard;
        card.numberinspread = n;
        ++rd.CurrentCard;
        spp.laid[n].card = card.number;
        spp.laid[n].chosen = true;
        spp.laid[n].reversed = card.reversed;
        observer.positionChanged(n);
        // Between significators the prompt stays as it is.
        if (rd.CurrentCard >= spp.significators())
            rd.controls.prompt = {Prompt::Kind::Position, std::min(rd.CurrentCard, spp.count())};
        observer.controlsChanged();
        settleDrawing();
        return;
    }
    // The spread is complete: the card becomes the additional card.
    rd.AdditCard = card.number;
    rd.AdditReversed = card.reversed;
    if (observer.showAdditionalCard()) rd.controls.additShown = true;
}

bool TableOperations::layCard(int position, int card, bool reversed) {
    const int slot = slotOfCard(card);
    if (slot < 0) return false;
    rd.crd[slot].reversed = reversed;
    rd.CurrentCard = position;
    layFromRow(slot);
    clickPosition(position);
    return true;
}

void TableOperations::clickPosition(int i) {
    Spread& spp = rd.spp;
    if (i < 0 || i >= spp.count()) return;
    if (spp.laid[i].chosen) {
        if (spp.laid[i].opened) {
            dialogs.openMeaning(spp.laid[i].card, spp.laid[i].reversed,
                                spp.positions[i].explanation);
            return;
        }
        spp.laid[i].opened = true;
        if (!spp.positions[i].significator) rd.AdditAllowed = true;
        observer.positionChanged(i);
        settleDrawing();
        return;
    }
    const bool byHand = rd.phase == TablePhase::EnteringByHand;
    if (!byHand && !spp.positions[i].significator) return; // filled from the row

    TableDialogs::CardRequest request;
    request.inputList = byHand;
    request.significator = spp.positions[i].significator;
    if (spp.positions[i].significator) {
        if (st.CurQuer >= 0) request.preselect = st.CurQuer;
        request.caption = spp.significators() == 1 ? st.text(Text::SelectCard)
                                                   : st.text(Text::SelectCard) + u' ' +
                                                         QString::number(spp.positionNumber(i));
    } else {
        request.caption = st.text(Text::CardForPosition) + u' ' + spp.positionLabel(i);
    }
    // The explanation is shown inside the dialog, where a long one wraps.
    request.position = spp.positions[i].explanation;
    for (;;) {
        const auto choice = dialogs.chooseCard(request);
        if (!choice) break;
        if (spp.holdsCard(choice->card)) {
            dialogs.showMessage(st.text(Text::CardAlreadyInSpread));
            continue;
        }
        const int slot = slotOfCard(choice->card);
        if (slot >= 0) {
            rd.crd[slot].reversed = choice->reversed;
            rd.CurrentCard = i;
            layFromRow(slot);
            if (spp.positions[i].significator) significatorLaid();
            if (byHand) rd.controls.prompt = {Prompt::Kind::Input};
            observer.controlsChanged();
            clickPosition(i);
        } else if (rd.nc > 0) {
            // A significator outside the cards in play (a court card with the Major Arcana only)
            // takes the place of the last card.
            TCard& last = rd.crd[std::min(rd.nc, MaxCards) - 1];
            last.number = choice->card;
            last.reversed = choice->reversed;
            rd.CurrentCard = i;
            layFromRow(std::min(rd.nc, MaxCards) - 1);
            clickPosition(i);
            significatorLaid();
            observer.controlsChanged();
        }
        break;
    }
    if (spp.count() > 0 && spp.isFull()) {
        rd.controls.prompt = {Prompt::Kind::SpreadFilledByHand};
        rd.CurrentCard = spp.count();
        observer.controlsChanged();
        // Input ends with the last position.
        if (rd.phase == TablePhase::EnteringByHand) setPhase(drawingPhase());
    }
}

void TableOperations::significatorLaid() {
    rd.AdditAllowed = false;
    --rd.signsneeded;
    if (rd.signsneeded > 0) {
        rd.controls.prompt = {Prompt::Kind::Significator};
    } else {
        rd.CurrentCard = rd.spp.significators();
        rd.controls.prompt = firstCardPrompt();
    }
}

void TableOperations::openAdditionalCard() {
    if (rd.AdditCard >= 0)
        dialogs.openMeaning(rd.AdditCard, rd.AdditReversed, st.text(Text::AdditionalCard));
}

void TableOperations::moveSpreadArea() {
    if (!rd.controls.cantoggle) return;
    rd.controls.toggled = !rd.controls.toggled;
    observer.spreadAreaMoved();
}

void TableOperations::setComment(const QString& comment) {
    st.setReadingComment(ReadingKey{}, comment);
}

// --- Starting a reading -------------------------------------------------------------------

void TableOperations::readSpreadOntoTable() {
    if (const Outcome read = ParseSpread(rd.spp, st.folders, st.langu, rd.sprName, st.windowWidth(),
                                         st.ShowCardWidth);
        !read)
        dialogs.showMessage(failureMessage(st.text(Text::SpreadDamaged), read, st.texts));
    rd.signsneeded = rd.spp.significators();
    rd.CurrentCard = 0;
    rd.controls.rowCursor = -1; // the keyboard starts afresh with the new spread
    rd.controls.mark = -1;
    observer.positionsRebuilt();
}

bool TableOperations::spreadCanBeLaid(const QString& spread) {
    Spread probe;
    probe.clear();
    const Outcome read =
        ParseSpread(probe, st.folders, st.langu, spread, st.windowWidth(), st.ShowCardWidth);
    if (!read) {
        dialogs.showMessage(failureMessage(st.text(Text::SpreadDamaged), read, st.texts));
        return false;
    }
    // A spread without positions would lay an empty table that says it is complete.
    if (probe.count() == 0) {
        dialogs.showMessage(st.text(Text::SpreadDamaged));
        return false;
    }
    applyDeck(st); // the deck's folder may have changed since it was chosen
    if (probe.count() <= cardsInPlay(st.MajorOnly, st.numberofextracards)) return true;
    dialogs.showMessage(st.text(Text::SpreadNeedsMoreCards));
    return false;
}

void TableOperations::clearTable() {
    stopAll();
    // The comment of the reading left behind does not go into the new one's reports.
    if (!rd.readingComment.isEmpty()) st.setReadingComment(ReadingKey{}, QString());
    rd.autoDrawDue = false; // a pending automatic draw belongs to the reading left behind
    observer.hideComments();
    rd.controls.spreadAreaShown = false;
    rd.controls.labelsShown = false;
    rd.controls.additShown = false;
    rd.controls.toggled = false; // the spread area goes back to its place
    rd.controls.cantoggle = false;
    // The old reading's buttons go with it: its cut cannot deal the new one.
    setPhase(TablePhase::NoReading);
    observer.tableChanged();
}

void TableOperations::chooseNewReading() {
    const auto chosen = dialogs.chooseSpread({st.text(Text::SelectSpread), false});
    if (!chosen) return;
    const QString spread = chosen->isEmpty() ? rd.sprName : *chosen;
    // An empty catalogue with no spread chosen before has nothing to lay.
    if (spread.isEmpty() || !spreadCanBeLaid(spread)) return;
    startReading(spread);
}

void TableOperations::startReading(const QString& spread) {
    rd.sprName = spread;
    clearTable();
    rd.spp.clear();
    rd.AdditAllowed = false;
    if (!rd.sprName.isEmpty()) readSpreadOntoTable();
    chooseSignificators(0);
}

void TableOperations::chooseSignificators(int from) {
    int i = from;
    while (i < rd.spp.count() && !rd.spp.positions[i].significator)
        ++i;
    if (i >= rd.spp.count()) {
        // Every significator is chosen: the reading waits for the shuffle.
        rd.autoDrawDue = st.drawauto;
        setPhase(TablePhase::ReadyToShuffle);
        return;
    }
    if (rd.phase != TablePhase::ChoosingSignificators) setPhase(TablePhase::ChoosingSignificators);
    significators_.after(timing::SignificatorWait, [this, i] {
        rd.nc = cardsInPlay(st.MajorOnly, st.numberofextracards);
        const int before = rd.signsneeded;
        const unsigned cancels = significators_.cancels();
        clickPosition(i);
        if (cancels != significators_.cancels()) return; // a new reading began meanwhile
        if (rd.signsneeded == before) {
            // Cancelled: the reading cannot go on; a click on the table starts a new one.
            setPhase(TablePhase::NoReading);
            return;
        }
        if (i == 0) st.CurQuer = rd.spp.laid[0].card;
        chooseSignificators(i + 1);
    });
}

void TableOperations::enterByHand() {
    const auto chosen = dialogs.chooseSpread(
        {st.text(Text::SelectSpread) + st.text(Text::SelectSpreadForInput), false});
    if (!chosen) return;
    const QString spread = chosen->isEmpty() ? rd.sprName : *chosen;
    if (spread.isEmpty() || !spreadCanBeLaid(spread)) return;
    startInput(spread);
}

void TableOperations::startInput(const QString& spread) {
    rd.sprName = spread;
    clearTable();
    rd.nc = cardsInPlay(st.MajorOnly, st.numberofextracards);
    rd.spp.clear();
    rd.AdditAllowed = false;
    readSpreadOntoTable();
    prepareRow();
    rd.controls.additShown = false;
    stopShuffle();
    deal(true);
    observer.hideComments();
    rd.controls.prompt = {Prompt::Kind::Input};
    observer.controlsChanged();
}

void TableOperations::restore(const ReadingRecord& r) {
    // Whatever runs on the table now (a shuffle, a pending draw) belongs to the reading left
    // behind.
    stopAll();
    rd.autoDrawDue = false;

    rd.sprName = r.spread;
    rd.spp.clear();
    readSpreadOntoTable();

    st.MajorOnly = r.cardsInPlay <= MajorOnlyAtMost;
    st.UseReversed = r.useReversed;
    st.ThalmerStyle = r.thalmerStyle;
    st.Strength11 = r.strength11;
    const bool deckMissing = !st.folders.hasDeck(r.deck);
    if (deckMissing) {
        st.Strength11 = false;
        st.ThalmerStyle = false;
    }
    st.DeskName = deckOrDefault(st.folders, r.deck);
    // Titles, pictures and report names all follow the deck the reading is laid with.
    applyDeck(st);

    // The row is laid out and dealt without a cut, then takes the file's order.
    const int c = r.cardsInPlay;
    rd.nc = c;
    prepareRow();
    rd.controls.additShown = false;
    observer.controlsChanged();
    stopShuffle();
    deal();
    for (int k = 0; k < c; ++k) {
        rd.crd[k].number = r.row[k].number;
        rd.crd[k].reversed = r.row[k].reversed;
    }

    const int positions = std::min(int(r.positions.size()), rd.spp.count());
    for (int k = 0; k < positions; ++k) {
        const ReadingCard& placed = r.positions[k];
        bool inRow = false;
        for (int slot = 0; slot < c; ++slot) {
            if (rd.crd[slot].number != placed.number) continue;
            inRow = true;
            layFromRow(slot);
        }
        if (!inRow && c < MaxCards) {
            // A card outside the cards in play is laid from the slot just past the row.
            rd.crd[c].number = placed.number;
            rd.crd[c].reversed = placed.reversed;
            layFromRow(c);
        }
        clickPosition(k);
    }

    rd.signsneeded = 0;
    // A spread that has gained positions since leaves them empty, to be drawn from the row.
    rd.controls.prompt = rd.CurrentCard < rd.spp.count()
                             ? Prompt{Prompt::Kind::Position, rd.CurrentCard}
                             : Prompt{Prompt::Kind::ReadingOpened};
    rd.controls.cantoggle = true;
    observer.controlsChanged();
    observer.tableChanged();
    if (r.comment.isEmpty())
        observer.hideComments();
    else
        observer.showComments(r.comment);
    st.setReadingComment(ReadingKey{}, r.comment);
    // Said once the table shows the reading with the deck it has now.
    if (deckMissing)
        dialogs.showMessage(st.text(Text::ReadingDeckMissing) + QStringLiteral(" '") + r.deck +
                            QStringLiteral("'."));
    if (r.positionCount != rd.spp.count()) dialogs.showMessage(st.text(Text::SpreadChangedSince));
}

// --- Shuffle, stop and the deal -----------------------------------------------------------

void TableOperations::prepareRow() {
    layOutRow(rd.crd, rd.nc, st.numberofextracards, st.windowWidth());
    random.reseed();
    dealRandomOrder(rd.crd, rd.nc, st.UseReversed, random);
}

void TableOperations::shuffle() {
    if (rd.spp.significators() == 0) rd.nc = cardsInPlay(st.MajorOnly, st.numberofextracards);
    prepareRow();
    observer.hideComments();
    rd.controls.toggled = false;
    rd.controls.cantoggle = false;
    setPhase(TablePhase::Shuffling);
    observer.tableChanged();
    random.reseed();
    shuffle_.cancel();
    shuffleFrame(0.8);
}

void TableOperations::shuffleFrame(double angle) {
    if (rd.phase != TablePhase::Shuffling) return;
    shuffleExchanges(rd.crd, rd.nc, st.UseReversed, random);
    shuffle_.after(timing::ShuffleFrame, [this, angle] {
        if (rd.phase != TablePhase::Shuffling) return;
        surface.drawLargeBack(shuffleCardPosition(st.windowWidth(), st.windowHeight(), angle));
        surface.flushTable();
        shuffleFrame(angle + 0.1);
    });
}

void TableOperations::stop() {
    stopShuffle();
    if (!st.cuttingdeck) deal();
}

void TableOperations::stopShuffle() {
    shuffle_.cancel();
    setPhase(TablePhase::WaitingForCut);
    observer.tableChanged();
}

void TableOperations::cutInTheMiddle() {
    cutOrDeal(st.windowWidth() / 2, st.windowHeight() / 2);
}

void TableOperations::cutOrDeal(int x, int y) {
    if (!st.cuttingdeck) {
        deal();
        return;
    }
    if (!pileArea(st.windowWidth(), st.windowHeight()).contains(x, y)) return;
    cut(cutPoint(x, st.windowWidth(), rd.nc));
}

void TableOperations::cut(int at) {
    setPhase(TablePhase::Cutting);
    const int w = st.windowWidth();
    const int h = st.windowHeight();
    const QRect button(tableGeometry(w, h, w, h).speedButton3,
                       QSize(SpeedButtonWidth, SpeedButtonHeight));
    cut_.play(cutAnimation(w, h, st.deck3piles, button), [this, at] { finishCut(at); });
}

void TableOperations::finishCut(int at) {
    if (st.deck3piles)
        cutIntoThreePiles(rd.crd, rd.nc, at);
    else
        cutOnce(rd.crd, rd.nc, at);
    deal();
}

void TableOperations::deal(bool byHand) {
    surface.fillTable(QRect(0, 0, st.windowWidth(), st.windowHeight())); // the wipe
    rd.controls.spreadAreaShown = true;
    rd.controls.prompt = firstCardPrompt();
    if (!byHand) {
        int count = 0;
        const auto leaving = moveSignificatorsToEnds(rd.crd, rd.nc, rd.spp, count);
        for (int k = 0; k < count; ++k)
            takeOffRow(leaving[k]);
    }
    rd.controls.labelsShown = true;
    rd.controls.cantoggle = true;
    const bool automatic = !byHand && rd.autoDrawDue;
    setPhase(byHand      ? TablePhase::EnteringByHand
             : automatic ? TablePhase::DrawingAutomatically
                         : drawingPhase());
    observer.tableChanged();
    if (automatic) {
        autoDraw_.start([this] {
            rd.autoDrawDue = false;
            setPhase(drawingPhase());
        });
    }
}

// --- Clicks on the table ------------------------------------------------------------------

void TableOperations::clickTable(int x, int y) {
    switch (rd.phase) {
    case TablePhase::DrawingFromRow:
        // The keyboard's cursor card lies on top of its neighbours.
        if (const int cursor = shownRowCursor(st); cursor >= 0 && rd.crd[cursor].hit(x, y)) {
            layFromRow(cursor);
            break;
        }
        for (int k = std::min(rd.nc, MaxCards) - 1; k >= 0; --k) {
            if (rd.crd[k].hit(x, y)) {
                layFromRow(k);
                break;
            }
        }
        break;
    case TablePhase::Shuffling:
        stop();
        break;
    case TablePhase::ReadyToShuffle:
        shuffle();
        break;
    case TablePhase::WaitingForCut:
        cutOrDeal(x, y);
        break;
    case TablePhase::NoReading:
        chooseNewReading();
        break;
    case TablePhase::ChoosingSignificators:
    case TablePhase::Cutting:
    case TablePhase::EnteringByHand:
    case TablePhase::DrawingAutomatically:
    case TablePhase::Complete:
        break;
    }
}

// --- Options ------------------------------------------------------------------------------

void TableOperations::toggleReversed() {
    st.UseReversed = !st.UseReversed;
}

void TableOperations::toggleMajorOnly() {
    st.MajorOnly = !st.MajorOnly;
    observer.controlsChanged();
}

void TableOperations::toggleDrawAutomatically() {
    st.drawauto = !st.drawauto;
    if (rd.phase == TablePhase::ReadyToShuffle || rd.phase == TablePhase::Shuffling ||
        rd.phase == TablePhase::WaitingForCut)
        dialogs.showMessage(
            st.text(st.drawauto ? Text::AutoDrawSwitchedOn : Text::AutoDrawSwitchedOff));
}

void TableOperations::toggleCutDeck() {
    st.cuttingdeck = !st.cuttingdeck;
}

void TableOperations::toggleCutInThreePiles() {
    st.deck3piles = !st.deck3piles;
}

void TableOperations::toggleTips() {
    st.usetips = !st.usetips;
    observer.tipsChanged();
}

} // namespace core
