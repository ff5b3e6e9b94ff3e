/*
 * Lays out a saved reading for a small drawing. Each card gets its picture from the reading's
 * deck, or from the default deck when that deck is missing. Each card also gets a place: its
 * position in the spread file when the spread is found with enough positions, otherwise a cell in
 * rows of eight. extent grows to cover every place.
 */
#include "JournalPreview.h"

#include "core/journal/JournalLabels.h"
#include "core/spreads/Catalogue.h"
#include "core/spreads/Spread.h"
#include "core/spreads/SpreadFiles.h"

namespace core {
namespace {

// Cards of a reading whose spread is not here lie in rows of this many.
constexpr int CardsInARow = 8;
// The space between cards in the rows, in the same units as the card size.
constexpr int Gap = 12;

} // namespace

ReadingPreview readingPreview(const JournalEntry& entry, const JournalLabels& labels,
                              const PreviewSources& sources) {
    ReadingPreview preview;
    // An unreadable entry, or no folders, gives an empty preview with spreadFound false.
    if (!entry.readable() || !sources.folders) return preview;
    const ProgramFolders& folders = *sources.folders;
    const QSize card = sources.cardSize;

    Spread spread;
    spread.clear();
    const QString name = resolveSpreadName(entry.spread, sources.catalogue, labels.texts(), folders,
                                           sources.language);
    // A spread with fewer positions than the reading laid counts as not found, so that every laid
    // card has a position to be placed at.
    preview.spreadFound = !name.isEmpty() && readSpread(spread, folders, sources.language, name) &&
                          spread.count() >= entry.positions.size();

    const QString deck = folders.hasDeck(entry.deck) ? entry.deck : sources.defaultDeck;
    for (int i = 0; i < entry.positions.size(); ++i) {
        const ReadingCard& laid = entry.positions[i];
        ReadingPreview::Card c;
        c.number = laid.number;
        c.reversed = laid.reversed;
        c.title = labels.laidCard(entry, laid);
        c.picture = folders.cardPicture(deck, laid.number);
        if (preview.spreadFound) {
            c.place =
                QRect(QPoint(spread.positions[size_t(i)].x, spread.positions[size_t(i)].y), card);
            c.label = spread.emptyPositionLabel(i);
            c.meaning = spread.positions[size_t(i)].explanation;
        } else {
            // For example, the tenth card (i = 9) is in column 1, row 1, at (card width + 12, card
            // height + 12).
            const int column = i % CardsInARow, row = i / CardsInARow;
            c.place =
                QRect(QPoint(column * (card.width() + Gap), row * (card.height() + Gap)), card);
            c.label = QString::number(i + 1) + QStringLiteral(". ");
        }
        preview.extent = preview.extent.united(c.place);
        preview.cards.append(c);
    }
    return preview;
}

} // namespace core
