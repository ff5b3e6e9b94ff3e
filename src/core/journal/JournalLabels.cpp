/*
 * Gives the journal's card titles, spread names and problem texts in the current pack. Card titles
 * are built by SetTitles for each combination of naming options. They are kept in a hash, so each
 * combination is built once, however many readings use it.
 */
#include "JournalLabels.h"

#include "core/lang/FailureMessage.h"
#include "core/lang/LangPack.h"
#include "core/spreads/Catalogue.h"

namespace core {

JournalLabels::JournalLabels(ProgramFolders folders, QString language, InterfaceTexts texts)
    : folders_(std::move(folders)), language_(std::move(language)), texts_(std::move(texts)) {}

const JournalLabels::Titles& JournalLabels::titles(bool extraCard, bool strength11,
                                                   bool thalmerStyle) const {
    // The three options give a key from 0 to 7. For example, an extra-card deck with strength11
    // alone gives 4 | 2 = 6.
    const int key = (extraCard ? 4 : 0) | (strength11 ? 2 : 0) | (thalmerStyle ? 1 : 0);
    auto found = titles_.find(key);
    if (found == titles_.end()) {
        Titles t{};
        SetTitles(t, folders_, {language_, extraCard ? 1 : 0, strength11, thalmerStyle});
        found = titles_.insert(key, t);
    }
    return *found;
}

QString JournalLabels::cardTitle(const JournalEntry& entry, int card) const {
    // A number out of range gives an empty title before the array is indexed.
    if (card < 0 || card >= MaxCards) return QString();
    const QString& title =
        titles(entry.extraCardDeck(), entry.strength11, entry.thalmerStyle)[size_t(card)];
    // The extra card has a title only in a deck that has it; elsewhere it goes by its number.
    return title.isEmpty() ? QString::number(card) : title;
}

QString JournalLabels::cardTitle(int card) const {
    if (card < 0 || card >= MaxCards) return QString();
    // The extra card is looked up among the extra-card deck's titles, so it gets a title instead
    // of its number. Every other card uses the titles with all options off.
    const QString& title = titles(card == ExtraCard, false, false)[size_t(card)];
    return title.isEmpty() ? QString::number(card) : title;
}

QString JournalLabels::spreadName(const QString& innerName) const {
    return GiveSpreadName(texts_, innerName);
}

QString JournalLabels::laidCard(const JournalEntry& entry, const ReadingCard& card) const {
    QString text = cardTitle(entry, card.number);
    if (card.reversed) text += QStringLiteral(" (") + texts_.text(Text::ReversedWord) + u')';
    return text;
}

QString JournalLabels::problemText(const JournalEntry& entry) const {
    if (!entry.failure) return QString();
    // The pack's lead word, a space, then the reason failureReason gives.
    return texts_.text(Text::JournalUnreadable) + u' ' + failureReason(*entry.failure, texts_);
}

} // namespace core
