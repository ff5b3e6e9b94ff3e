/*
 * Saves the reading on the table into a reading file and opens one again, using the window's
 * TableDialogs for every question and message and TableOperations for every change to the table;
 * the state itself is only read here. save() checks that the reading is complete, builds a
 * ReadingRecord through currentReading and writes it. openReading reads the lines, parses the
 * head, resolves the spread and test-parses it, parses the body and checks for an extra card, and
 * only then hands the reading to ops.restore, so a failure at any step leaves the table as it was.
 */
#include "SavedReadings.h"

#include "core/app/Folders.h"
#include "core/app/ProgramState.h"
#include "core/app/Startup.h"
#include "core/app/TableDialogs.h"
#include "core/app/TableOperations.h"
#include "core/deck/CardFiles.h"
#include "core/lang/FailureMessage.h"
#include "core/spreads/Catalogue.h"
#include "core/spreads/SpreadFiles.h"
#include "core/util/Log.h"

#include <QFileInfo>

namespace core {
namespace {

// A row of one card beyond MajorCount or FullDeckCount needs the deck's extra card; openReading
// refuses such a reading when the deck has none.
bool needsExtraCard(int cardsInPlay) {
    return cardsInPlay == MajorCount + 1 || cardsInPlay == FullDeckCount + 1;
}

} // namespace

SavedReadings::SavedReadings(const ProgramState& state, TableOperations& operations,
                             TableDialogs& d, std::function<QString()> today)
    : st(state), ops(operations), dialogs(d), today_(std::move(today)) {}

// The row takes the first nc cards, at most MaxCards; positions take every laid card of the spread
// in order.
ReadingRecord SavedReadings::currentReading(const ProgramState& st, const QString& comment) {
    ReadingRecord r;
    r.positionCount = st.reading().spp.count();
    r.spread = st.reading().sprName;
    r.deck = st.DeskName;
    r.cardsInPlay = st.reading().nc;
    r.majorOnly = st.MajorOnly;
    r.useReversed = st.UseReversed;
    r.thalmerStyle = st.ThalmerStyle;
    r.strength11 = st.Strength11;
    for (int k = 0; k < st.reading().nc && k < MaxCards; ++k)
        r.row.append({st.reading().crd[k].number, st.reading().crd[k].reversed});
    for (int i = 0; i < st.reading().spp.count(); ++i)
        r.positions.append({st.reading().spp.laid[i].card, st.reading().spp.laid[i].reversed});
    r.comment = comment;
    return r;
}

void SavedReadings::save() {
    // Complete means the row is dealt and CurrentCard has reached the spread's position count:
    // with 10 positions and CurrentCard at 7, NoCompleteReading is shown.
    if (!rowDealt(st.reading().phase) || st.reading().CurrentCard < st.reading().spp.count()) {
        dialogs.showMessage(st.text(Text::NoCompleteReading));
        return;
    }
    // Cancelling the comment dialog still saves, with an empty comment.
    const QString comment = dialogs.askComment().value_or(QString());
    TableDialogs::FileRequest request;
    request.save = true;
    request.folder = dialogStartFolder(st.folders);
    // The deck's name joins the offered file name only when the deck has extra cards; with no
    // `today` function the date part is empty.
    request.name = defaultReadingName(today_ ? today_() : QString(),
                                      GiveSpreadName(st.texts, st.reading().sprName),
                                      st.numberofextracards != 0 ? st.DeskName : QString());
    const auto path = dialogs.chooseReadingFile(request);
    if (!path) return;
    if (const WriteOutcome written = writeReadingFile(*path, currentReading(st, comment));
        !written) {
        dialogs.showMessage(failureMessage(st.text(Text::CouldNotWrite), written, st.texts));
        return;
    }
    // The table's comment changes only after the file is written, and only when the comment
    // differs.
    if (comment != st.reading().readingComment) ops.setComment(comment);
}

void SavedReadings::open() {
    TableDialogs::FileRequest request;
    request.folder = dialogStartFolder(st.folders);
    const auto path = dialogs.chooseReadingFile(request);
    if (!path) return;
    openReading(*path);
}

bool SavedReadings::openReading(const QString& path) {
    // Each failure reported this way makes openReading return false.
    const auto cannotOpen = [&](const Failure& failure) {
        dialogs.showMessage(failureMessage(st.text(Text::NoSuchFile), failure, st.texts));
        return false;
    };
    const auto lines = readReadingLines(path);
    if (!lines) return cannotOpen(lines.failure());
    auto reading = parseReadingHead(*lines);
    if (!reading) return cannotOpen(logged(reading.failure().at(path)));
    const QString spread =
        resolveSpreadName(reading->spread, st.spreads(), st.texts, st.folders, st.langu);
    if (spread.isEmpty()) {
        dialogs.showMessage(st.text(Text::SpreadNotFound) + QStringLiteral(" '") + reading->spread +
                            QStringLiteral("'."));
        return false;
    }
    // The spread must still be readable; it may have more or fewer positions than it had.
    Spread probe;
    probe.clear();
    // The spread is parsed into a throwaway Spread, so a damaged spread file is reported before
    // anything on the table changes.
    if (const Outcome read =
            ParseSpread(probe, st.folders, st.langu, spread, st.windowWidth(), st.ShowCardWidth);
        !read) {
        dialogs.showMessage(failureMessage(st.text(Text::SpreadDamaged), read, st.texts));
        return false;
    }
    if (const Outcome body = parseReadingBody(*lines, *reading); !body)
        return cannotOpen(logged(body.failure().at(path)));
    // A deck that is no longer there is checked as the default deck, as deckOrDefault gives it.
    if (needsExtraCard(reading->cardsInPlay) &&
        extraCardCount(st.folders, deckOrDefault(st.folders, reading->deck)) == 0) {
        dialogs.warnExtraDeck();
        return false;
    }
    // The resolved name replaces the stored one, so the table lays the spread that was found.
    reading->spread = spread;
    ops.restore(*reading);
    return true;
}

} // namespace core
