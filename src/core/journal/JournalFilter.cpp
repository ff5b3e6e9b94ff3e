#include "JournalFilter.h"

#include "core/journal/JournalLabels.h"

#include <QFileInfo>

namespace core {

QString searchForm(const QString& text) {
    // Most text is plain ASCII, which has nothing to decompose.
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii) return text.toLower();
    // "й" is a letter of its own, not an "и" with a mark: it is kept out of the decomposition.
    constexpr char16_t shortI = u'\u0439', capitalShortI = u'\u0419', keep = u'\ue000';
    QString kept = text;
    kept.replace(capitalShortI, shortI).replace(shortI, keep);
    const QString decomposed = kept.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        if (c == u'\u2019' || c == u'\u2018' || c == u'\u02bc') c = u'\'';
        if (c == keep) c = shortI;
        out.append(c);
    }
    return out.toCaseFolded();
}

JournalSearch::JournalSearch(QList<JournalEntry> entries, const JournalLabels& labels)
    : entries_(std::move(entries)) {
    searchTexts_.reserve(entries_.size());
    for (const JournalEntry& e : entries_) {
        QStringList parts{QFileInfo(e.path).completeBaseName()};
        if (e.readable()) {
            parts << e.spread << labels.spreadName(e.spread) << e.deck << e.comment;
            for (const ReadingCard& card : e.positions)
                parts << labels.cardTitle(e, card.number);
        }
        // Parts are kept apart so that a word never spans two of them.
        searchTexts_ << searchForm(parts.join(u'\n'));
    }
}

bool JournalSearch::matches(int index, const JournalFilter& f, const QStringList& words) const {
    const JournalEntry& e = entries_[index];
    if (f.from.isValid() || f.to.isValid()) {
        const QDate day = e.savedAt().date();
        if (f.from.isValid() && day < f.from) return false;
        if (f.to.isValid() && day > f.to) return false;
    }
    const bool needsContents = f.card >= 0 || !f.spread.isEmpty() || !f.deck.isEmpty();
    if (needsContents && !e.readable()) return false;
    if (!f.spread.isEmpty() && e.spread.compare(f.spread, Qt::CaseInsensitive) != 0) return false;
    if (!f.deck.isEmpty() && e.deck.compare(f.deck, Qt::CaseInsensitive) != 0) return false;
    if (f.card >= 0) {
        bool laid = false;
        for (const ReadingCard& card : e.positions)
            laid = laid || (card.number == f.card && (!f.reversedOnly || card.reversed));
        if (!laid) return false;
    }
    const QString& text = searchTexts_[index];
    for (const QString& word : words)
        if (!text.contains(word)) return false;
    return true;
}

QList<int> JournalSearch::filter(const JournalFilter& f, const QList<int>* within) const {
    const QStringList words = searchForm(f.words).simplified().split(u' ', Qt::SkipEmptyParts);
    QList<int> shown;
    if (within) {
        for (int i : *within)
            if (matches(i, f, words)) shown << i;
        return shown;
    }
    for (int i = 0; i < entries_.size(); ++i)
        if (matches(i, f, words)) shown << i;
    return shown;
}

bool narrows(const JournalFilter& narrower, const JournalFilter& wider) {
    // Every word of the wider text is a word, or the start of a word, of the narrower one: each
    // reading the narrower lets through, the wider let through too.
    JournalFilter rest = narrower;
    rest.words = wider.words;
    return rest == wider && !wider.words.isEmpty() && narrower.words.startsWith(wider.words);
}

} // namespace core
