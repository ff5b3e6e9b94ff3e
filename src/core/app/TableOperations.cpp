#include "TableOperations.h"

#include "core/app/Pacer.h"
#include "core/app/ProgramState.h"
#include "core/app/Table.h"
#include "core/app/Timing.h"
#include "core/deck/Cutting.h"
#include "core/deck/Dealing.h"
#include "core/deck/Random.h"
#include "core/spreads/Catalogue.h"

namespace core {
namespace {

const QString crlf = QStringLiteral("\r\n");
const char* const significatorPrompt = "Click the card-significator to select it";

} // namespace

TableOperations::TableOperations(ProgramState& state, TableView& v, Pacer& p, Random& r)
    : st(state), view(v), pacer(p), random(r) {}

QString TableOperations::firstCardPrompt() const {
    const int first = st.spp.CdCountSign;
    // A spread of significators alone has no ordinary position to ask for.
    if (first >= st.spp.CdCount) return st.text(65);
    return st.text(66) + crlf + st.spp.CdExplain[first];
}

int TableOperations::slotOfCard(int card) const {
    for (int k = 0; k < st.nc && k < MaxCards; ++k)
        if (st.crd[k].number == card) return k;
    return -1;
}

// --- Laying cards -------------------------------------------------------------------------

void TableOperations::onclick2(int slot) {
    st.crd[slot].x = TCard::OffTable;
    st.crd[slot].y = TCard::OffTable;
    view.tableChanged();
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
        view.positionChanged(n);
        const int k = st.CurrentCard - spp.CdCountSign;
        if (st.CurrentCard < spp.CdCount) {
            const QString& explain = spp.CdExplain[st.CurrentCard];
            if (k == 0)
                st.controls.label2 = st.text(66) + crlf + explain;
            else if (k == 1)
                st.controls.label2 = st.text(67) + crlf + explain;
            else if (k == 2)
                st.controls.label2 = st.text(68) + crlf + explain;
            else if (k > 2)
                st.controls.label2 =
                    st.text(69) + QString::number(k + 1) + st.text(70) + crlf + explain;
        } else {
            st.controls.label2 = st.text(65);
        }
        view.controlsChanged();
        return;
    }
    // The spread is complete: the card becomes the additional card.
    st.AdditCard = card.number;
    st.AdditReversed = card.reversed;
    view.additionalCardChanged();
}

void TableOperations::CheckHit(int i) {
    TSpreadParser& spp = st.spp;
    if (i < 0 || i >= spp.CdCount) return;
    if (spp.CdChosen[i]) {
        if (spp.CdOpened[i]) {
            view.openMeaning(spp.CdCard[i], spp.CdReversed[i], spp.CdExplain[i]);
            return;
        }
        spp.CdOpened[i] = true;
        if (!spp.CdSign[i]) st.AdditAllowed = true;
        view.positionChanged(i);
        return;
    }
    if (!st.itisinput && !spp.CdSign[i]) return; // filled from the row

    TableView::CardRequest request;
    request.inputList = st.itisinput;
    request.significator = spp.CdSign[i];
    if (spp.CdSign[i]) {
        if (st.CurQuer >= 0) request.preselect = st.CurQuer;
        request.caption =
            spp.CdCountSign == 1 ? st.text(80) : st.text(80) + u' ' + QString::number(i + 1);
    } else {
        request.caption = st.text(117) + u' ' + QString::number(i - spp.CdCountSign + 1) +
                          QStringLiteral(": ") + spp.CdExplain[i];
    }
    for (;;) {
        const auto choice = view.chooseCard(request);
        if (!choice) break;
        spp.inputnum = choice->card;
        spp.inputrev = choice->reversed;
        if (spp.holdsCard(spp.inputnum)) {
            view.showMessage(st.text(79));
            continue;
        }
        const int slot = slotOfCard(spp.inputnum);
        if (slot >= 0) {
            st.crd[slot].reversed = spp.inputrev;
            st.CurrentCard = i;
            onclick(slot);
            if (spp.CdSign[i]) significatorLaid();
            if (st.itisinput) st.controls.label2 = st.text(75);
            view.controlsChanged();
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
            view.controlsChanged();
        }
        break;
    }
    if (spp.CdCount > 0 && spp.isFull()) {
        st.controls.label2 = QStringLiteral("Spread completed");
        st.CurrentCard = spp.CdCount;
        st.itisinput = false;
        view.controlsChanged();
    }
}

void TableOperations::significatorLaid() {
    st.AdditAllowed = false;
    --st.signsneeded;
    if (st.signsneeded > 0) {
        st.controls.label2 = QString::fromLatin1(significatorPrompt);
    } else {
        st.CurrentCard = st.spp.CdCountSign;
        st.controls.label2 = firstCardPrompt();
    }
}

// --- Starting a reading -------------------------------------------------------------------

void TableOperations::MakeSpreadAndImages() {
    if (!ParseSpread(st, st.sprName, view.windowWidth())) view.showMessage(st.text(109));
    st.signsneeded = st.spp.CdCountSign;
    st.CurrentCard = 0;
    view.positionsRebuilt();
}

void TableOperations::clearTable() {
    ++st.readingGeneration;
    st.Shuffle = false;
    st.SpreadReady = false;
    st.itisinput = false;
    st.controls.busy = false;
    view.hideComments();
    st.controls.spreadAreaShown = false;
    st.controls.labelsShown = false;
    st.controls.additShown = false;
    st.toggled = false; // the spread area goes back to its place
    st.cantoggle = false;
    view.controlsChanged();
    view.tableChanged();
}

void TableOperations::Selectnewspread2Click() {
    const auto chosen = view.chooseSpread(st.text(31), false);
    if (!chosen) return;
    startReading(chosen->isEmpty() ? st.sprName : *chosen);
}

void TableOperations::startReading(const QString& spread) {
    st.sprName = spread;
    clearTable();
    st.spp.ResetParser();
    st.AdditAllowed = false;
    if (!st.sprName.isEmpty()) MakeSpreadAndImages();
    chooseSignificators(0, st.readingGeneration);
}

void TableOperations::chooseSignificators(int from, quint64 generation) {
    if (generation != st.readingGeneration) return;
    int i = from;
    while (i < st.spp.CdCount && !st.spp.CdSign[i])
        ++i;
    if (i >= st.spp.CdCount) {
        // Every significator is chosen: the reading waits for the shuffle.
        st.ClickComeon = st.drawauto;
        st.controls.shuffleShown = true;
        st.controls.stopShown = true;
        st.controls.cutShown = false;
        view.controlsChanged();
        return;
    }
    pacer.after(timing::SignificatorWait, [this, i, generation] {
        if (generation != st.readingGeneration) return;
        st.nc = cardsInPlay(st.MajorOnly, st.numberofextracards);
        const int before = st.signsneeded;
        CheckHit(i);
        if (generation != st.readingGeneration) return;
        if (st.signsneeded == before) {
            // Cancelled: the reading cannot go on; a click on the table starts a new one.
            st.controls.shuffleShown = false;
            st.controls.stopShown = false;
            view.controlsChanged();
            return;
        }
        if (i == 0) st.CurQuer = st.spp.CdCard[0];
        chooseSignificators(i + 1, generation);
    });
}

void TableOperations::Input1Click() {
    const auto chosen = view.chooseSpread(st.text(31) + st.text(32), false);
    if (!chosen) return;
    if (!chosen->isEmpty()) st.sprName = *chosen;
    clearTable();
    st.nc = cardsInPlay(st.MajorOnly, st.numberofextracards);
    st.spp.ResetParser();
    st.AdditAllowed = false;
    MakeSpreadAndImages();
    SetCards();
    st.controls.additShown = false;
    st.itisinput = true;
    SpeedButton2Click();
    view.hideComments();
    st.controls.label2 = st.text(75);
    view.controlsChanged();
}

// --- Shuffle, stop and the deal -----------------------------------------------------------

void TableOperations::SetCards() {
    layOutRow(st.crd, st.nc, st.numberofextracards, view.windowWidth());
    random.reseed();
    dealRandomOrder(st.crd, st.nc, st.UseReversed, random);
}

void TableOperations::SpeedButton1Click() {
    if (st.spp.CdCountSign == 0) st.nc = cardsInPlay(st.MajorOnly, st.numberofextracards);
    SetCards();
    view.hideComments();
    st.controls.stopEnabled = true;
    st.Shuffle = true;
    st.SpreadReady = false;
    st.toggled = false;
    st.cantoggle = false;
    view.controlsChanged();
    view.tableChanged();
    random.reseed();
    shuffleFrame(0.8, ++shuffleGeneration_);
}

void TableOperations::shuffleFrame(double angle, quint64 generation) {
    if (!st.Shuffle || generation != shuffleGeneration_) return;
    shuffleExchanges(st.crd, st.nc, st.UseReversed, random);
    pacer.after(timing::ShuffleFrame, [this, angle, generation] {
        if (!st.Shuffle || generation != shuffleGeneration_) return;
        view.drawLargeBack(shuffleCardPosition(view.windowWidth(), view.windowHeight(), angle));
        view.flushTable();
        shuffleFrame(angle + 0.1, generation);
    });
}

void TableOperations::SpeedButton2Click() {
    st.Shuffle = false;
    ++shuffleGeneration_;
    st.controls.shuffleShown = false;
    st.controls.stopShown = false;
    st.controls.stopEnabled = false;
    st.controls.cutShown = true;
    view.controlsChanged();
    view.tableChanged();
    if (st.doopening || st.itisinput || !st.cuttingdeck) Piling(10, 10);
}

void TableOperations::SpeedButton3Click() {
    Piling(view.windowWidth() / 2, view.windowHeight() / 2);
}

void TableOperations::Piling(int x, int y) {
    const bool cutDue = st.cuttingdeck && !st.doopening && !st.itisinput;
    if (cutDue) {
        if (!pileArea(view.windowWidth(), view.windowHeight()).contains(x, y)) {
            st.doopening = false;
            return;
        }
        DoPile(cutPoint(x, view.windowWidth(), st.nc));
        return;
    }
    deal();
}

// Plays the cut's animation step by step; the table's operations finish the cut when it ends.
struct TableOperations::CutPlayer : std::enable_shared_from_this<CutPlayer> {
    TableOperations* ops;
    std::vector<CutOp> steps;
    QImage buffer;
    quint64 generation;
    int ste;

    void run(size_t from) {
        ProgramState& st = ops->st;
        TableView& view = ops->view;
        if (generation != st.readingGeneration) return;
        for (size_t k = from; k < steps.size(); ++k) {
            const CutOp& op = steps[k];
            switch (op.kind) {
            case CutOp::ClearButton:
                view.fillTable(op.rect);
                break;
            case CutOp::Grab: {
                const QImage grabbed = view.grabTable(op.rect);
                buffer = op.rect.size() == op.size ? grabbed
                                                   : grabbed.scaled(op.size, Qt::IgnoreAspectRatio,
                                                                    Qt::SmoothTransformation);
                break;
            }
            case CutOp::Draw:
                view.drawOnTable(buffer, op.at, QRect(QPoint(0, 0), op.size));
                break;
            case CutOp::Pause:
                view.flushTable();
                ops->pacer.after(op.ms, [self = shared_from_this(), k] { self->run(k + 1); });
                return;
            }
        }
        ops->finishCut(ste);
    }
};

void TableOperations::DoPile(int ste) {
    st.controls.cutShown = false;
    st.controls.busy = true;
    view.controlsChanged();
    const int w = view.windowWidth();
    const int h = view.windowHeight();
    const QRect button(tableGeometry(w, h, w, h).speedButton3,
                       QSize(SpeedButtonWidth, SpeedButtonHeight));
    auto player = std::make_shared<CutPlayer>();
    player->ops = this;
    player->steps = cutAnimation(w, h, st.deck3piles, button);
    player->generation = st.readingGeneration;
    player->ste = ste;
    player->run(0);
}

void TableOperations::finishCut(int ste) {
    if (st.deck3piles)
        cutIntoThreePiles(st.crd, st.nc, ste);
    else
        cutOnce(st.crd, st.nc, ste);
    st.controls.busy = false;
    view.controlsChanged();
    deal();
}

void TableOperations::deal() {
    st.controls.cutShown = false;
    st.SpreadReady = true;
    view.fillTable(QRect(0, 0, view.windowWidth(), view.windowHeight())); // the wipe
    st.controls.spreadAreaShown = true;
    st.controls.label1 = GiveSpreadName(st, st.sprName);
    st.controls.label2 = firstCardPrompt();
    if (!st.itisinput) {
        int count = 0;
        const auto leaving = moveSignificatorsToEnds(st.crd, st.nc, st.spp, count);
        for (int k = 0; k < count; ++k)
            onclick2(leaving[k]);
    }
    st.controls.labelsShown = true;
    st.cantoggle = true;
    view.controlsChanged();
    view.tableChanged();
    if (st.ClickComeon) {
        DoRandomDraw([this] {
            st.ClickComeon = false;
            st.doopening = false;
        });
        return;
    }
    st.doopening = false;
}

// --- The automatic draw -------------------------------------------------------------------

void TableOperations::DoRandomDraw(std::function<void()> done) {
    random.reseed();
    drawNextRandom(0, st.readingGeneration, std::move(done));
}

void TableOperations::drawNextRandom(int i, quint64 generation, std::function<void()> done) {
    if (generation != st.readingGeneration) return;
    TSpreadParser& spp = st.spp;
    while (i < spp.CdCount && spp.CdSign[i])
        ++i;
    if (i >= spp.CdCount) {
        done();
        return;
    }
    pacer.after(timing::AutoDrawStep, [this, i, generation, done] {
        if (generation != st.readingGeneration) return;
        // Cards still in the row that the spread does not hold; none left ends the draw.
        int candidates = 0;
        for (int k = 0; k < st.nc && k < MaxCards; ++k)
            if (st.crd[k].isPainted() && !st.spp.holdsCard(st.crd[k].number)) ++candidates;
        if (candidates == 0) {
            done();
            return;
        }
        int slot = -1;
        for (int attempt = 0; attempt < 100000 && slot < 0; ++attempt) {
            const int v = cardForDealValue(random(st.nc), st.nc);
            if (!st.spp.holdsCard(v)) slot = slotOfCard(v);
        }
        if (slot < 0) { // a row that holds cards from outside the game: take one of them
            for (int k = 0; k < st.nc && k < MaxCards && slot < 0; ++k)
                if (st.crd[k].isPainted() && !st.spp.holdsCard(st.crd[k].number)) slot = k;
        }
        st.CurrentCard = i;
        onclick(slot);
        CheckHit(i);
        drawNextRandom(i + 1, generation, done);
    });
}

// --- Clicks on the table ------------------------------------------------------------------

void TableOperations::FormMouseDown(int x, int y) {
    if (st.controls.busy) return;
    bool handled = false;
    const bool drawing =
        st.SpreadReady && (st.CurrentCard < st.spp.CdCount || st.AdditAllowed) && !st.itisinput;
    if (drawing && st.signsneeded <= 0 && !st.ClickComeon) {
        for (int k = std::min(st.nc, MaxCards) - 1; k >= 0; --k) {
            if (st.crd[k].hit(x, y)) {
                onclick(k);
                break;
            }
        }
    }
    if (drawing && st.signsneeded > 0) {
        int i = 0;
        while (i < st.spp.CdCount && st.spp.CdChosen[i] && i < st.spp.CdCountSign)
            ++i;
        CheckHit(i);
    }
    if (!st.SpreadReady && st.Shuffle) {
        SpeedButton2Click();
        handled = true;
    }
    if (!st.SpreadReady && !st.Shuffle && st.controls.shuffleShown && !handled) {
        SpeedButton1Click();
        handled = true;
    }
    if (!st.SpreadReady && !st.Shuffle && !st.controls.shuffleShown && !handled) {
        if (st.controls.cutShown)
            Piling(x, y);
        else
            Selectnewspread2Click();
    }
}

// --- Options ------------------------------------------------------------------------------

void TableOperations::Usereversedpositions1Click() {
    st.UseReversed = !st.UseReversed;
}

void TableOperations::MajorArcanaonly1Click() {
    st.MajorOnly = !st.MajorOnly;
    st.controls.label4 = st.MajorOnly ? st.text(115) : QString();
    view.controlsChanged();
}

void TableOperations::Drawcardsautomatically1Click() {
    st.drawauto = !st.drawauto;
    if (st.Shuffle || st.controls.shuffleShown || st.controls.cutShown)
        view.showMessage(st.drawauto ? st.text(45) : st.text(44));
}

void TableOperations::CutDeck1Click() {
    st.cuttingdeck = !st.cuttingdeck;
}

void TableOperations::Cutdeckin3piles1Click() {
    st.deck3piles = !st.deck3piles;
}

void TableOperations::Showlayouttips1Click() {
    st.usetips = !st.usetips;
    view.tipsChanged();
}

} // namespace core
