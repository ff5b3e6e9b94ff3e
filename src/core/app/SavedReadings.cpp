#include "SavedReadings.h"

#include "core/app/Folders.h"
#include "core/app/ProgramState.h"
#include "core/app/Startup.h"
#include "core/app/TableDialogs.h"
#include "core/app/TableObserver.h"
#include "core/app/TableOperations.h"
#include "core/deck/CardFiles.h"
#include "core/lang/FailureMessage.h"
#include "core/spreads/Catalogue.h"
#include "core/spreads/SpreadFiles.h"
#include "core/util/Log.h"

#include <QFileInfo>

namespace core {
namespace {

// Fewer cards than this in play means the Major Arcana alone (22, or 23 with the extra card).
constexpr int MajorOnlyAtMost = 25;

bool needsExtraCard(int cardsInPlay) {
    return cardsInPlay == MajorCount + 1 || cardsInPlay == FullDeckCount + 1;
}

// The deck a reading is laid with: its own when it is here, else the default one.
QString deckToLay(const ProgramFolders& folders, const QString& deck) {
    return folders.hasDeck(deck) ? deck : QString::fromLatin1(defaults::DeckName);
}

} // namespace

SavedReadings::SavedReadings(ProgramState& state, TableOperations& operations, TableDialogs& d,
                             TableObserver& o, std::function<QString()> today)
    : st(state), ops(operations), dialogs(d), observer(o), today_(std::move(today)) {}

ReadingRecord SavedReadings::currentReading(const ProgramState& st, const QString& comment) {
    ReadingRecord r;
    r.positionCount = st.spp.CdCount;
    r.spread = st.sprName;
    r.deck = st.DeskName;
    r.cardsInPlay = st.nc;
    r.majorOnly = st.MajorOnly;
    r.useReversed = st.UseReversed;
    r.thalmerStyle = st.ThalmerStyle;
    r.strength11 = st.Strength11;
    for (int k = 0; k < st.nc && k < MaxCards; ++k)
        r.row.append({st.crd[k].number, st.crd[k].reversed});
    for (int i = 0; i < st.spp.CdCount; ++i)
        r.positions.append({st.spp.CdCard[i], st.spp.CdReversed[i]});
    r.comment = comment;
    return r;
}

void SavedReadings::Savecurrentreading1Click() {
    if (!st.SpreadReady || st.CurrentCard < st.spp.CdCount) {
        dialogs.showMessage(st.text(Text::NoCompleteReading));
        return;
    }
    const QString comment = dialogs.askComment().value_or(QString());
    TableDialogs::FileRequest request;
    request.save = true;
    request.folder = dialogStartFolder(st.folders);
    request.name =
        defaultReadingName(today_ ? today_() : QString(), GiveSpreadName(st.texts, st.sprName),
                           st.numberofextracards != 0 ? st.DeskName : QString());
    const auto path = dialogs.chooseReadingFile(request);
    if (!path) return;
    if (const WriteOutcome written = writeReadingFile(*path, currentReading(st, comment)); !written)
        dialogs.showMessage(failureMessage(st.text(Text::CouldNotWrite), written, st.texts));
}

void SavedReadings::Openreading1Click() {
    TableDialogs::FileRequest request;
    request.folder = dialogStartFolder(st.folders);
    const auto path = dialogs.chooseReadingFile(request);
    if (!path) return;
    openReading(*path);
}

bool SavedReadings::openReading(const QString& path) {
    const auto cannotOpen = [&](const Failure& failure) {
        dialogs.showMessage(failureMessage(st.text(Text::NoSuchFile), failure, st.texts));
        return false;
    };
    const auto lines = readReadingLines(path);
    if (!lines) return cannotOpen(lines.failure());
    auto reading = parseReadingHead(*lines);
    if (!reading) return cannotOpen(logged(reading.failure().at(path)));
    const QString spread =
        resolveSpreadName(reading->spread, st.Spreads, st.texts, st.folders, st.langu);
    if (spread.isEmpty()) {
        dialogs.showMessage(st.text(Text::SpreadNotFound) + QStringLiteral(" '") + reading->spread +
                            QStringLiteral("'."));
        return false;
    }
    // The spread must still be readable; it may have more or fewer positions than it had.
    TSpreadParser probe;
    probe.ResetParser();
    if (const Outcome read =
            ParseSpread(probe, st.folders, st.langu, spread, st.windowWidth(), st.ShowCardWidth);
        !read) {
        dialogs.showMessage(failureMessage(st.text(Text::SpreadDamaged), read, st.texts));
        return false;
    }
    if (const Outcome body = parseReadingBody(*lines, *reading); !body)
        return cannotOpen(logged(body.failure().at(path)));
    if (needsExtraCard(reading->cardsInPlay) &&
        extraCardCount(st.folders, deckToLay(st.folders, reading->deck)) == 0) {
        dialogs.warnExtraDeck();
        return false;
    }
    reading->spread = spread;
    layOut(*reading);
    return true;
}

void SavedReadings::layOut(const ReadingRecord& r) {
    // Whatever runs on the table now (a shuffle, a pending draw) belongs to the reading left
    // behind.
    ops.stopAll();
    st.ClickComeon = false;

    st.sprName = r.spread;
    st.spp.ResetParser();
    ops.MakeSpreadAndImages();
    st.itisinput = false;

    st.MajorOnly = r.cardsInPlay <= MajorOnlyAtMost;
    st.UseReversed = r.useReversed;
    st.ThalmerStyle = r.thalmerStyle;
    st.Strength11 = r.strength11;
    const bool deckMissing = !st.folders.hasDeck(r.deck);
    if (deckMissing) {
        st.Strength11 = false;
        st.ThalmerStyle = false;
    }
    st.DeskName = deckToLay(st.folders, r.deck);
    // Titles, pictures and report names all follow the deck the reading is laid with.
    applyDeck(st);

    // The row is laid out and dealt without a cut, then takes the file's order.
    const int c = r.cardsInPlay;
    st.nc = c;
    st.doopening = true;
    ops.SetCards();
    st.controls.additShown = false;
    observer.controlsChanged();
    ops.SpeedButton2Click();
    for (int k = 0; k < c; ++k) {
        st.crd[k].number = r.row[k].number;
        st.crd[k].reversed = r.row[k].reversed;
    }

    const int positions = std::min(int(r.positions.size()), st.spp.CdCount);
    for (int k = 0; k < positions; ++k) {
        const ReadingCard& placed = r.positions[k];
        bool inRow = false;
        for (int slot = 0; slot < c; ++slot) {
            if (st.crd[slot].number != placed.number) continue;
            inRow = true;
            ops.onclick(slot);
        }
        if (!inRow && c < MaxCards) {
            // A card outside the cards in play is laid from the slot just past the row.
            st.crd[c].number = placed.number;
            st.crd[c].reversed = placed.reversed;
            ops.onclick(c);
        }
        ops.CheckHit(k);
    }

    st.signsneeded = 0;
    // A spread that has gained positions since leaves them empty, to be drawn from the row.
    st.controls.prompt = st.CurrentCard < st.spp.CdCount
                             ? Prompt{Prompt::Kind::Position, st.CurrentCard}
                             : Prompt{Prompt::Kind::ReadingOpened};
    st.cantoggle = true;
    observer.controlsChanged();
    observer.tableChanged();
    if (r.comment.isEmpty())
        observer.hideComments();
    else
        observer.showComments(r.comment);
    // Said once the table shows the reading with the deck it has now.
    if (deckMissing)
        dialogs.showMessage(st.text(Text::ReadingDeckMissing) + QStringLiteral(" '") + r.deck +
                            QStringLiteral("'."));
    if (r.positionCount != st.spp.CdCount) dialogs.showMessage(st.text(Text::SpreadChangedSince));
}

} // namespace core
