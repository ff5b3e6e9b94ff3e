#include "HelpSearch.h"

#include "platform/ChmText.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace core {
namespace {

// A typed word this long also finds the longer words it begins.
constexpr qsizetype kShortestStart = 3;
// A word in a page's title counts as much as this many in its text.
constexpr qint64 kTitleWeight = 10;
constexpr qint64 kWholeWeight = 2;

QStringList foldedWords(const QString& text) {
    QStringList words;
    for (const QString& word : platform::searchWords(text))
        words << foldForSearch(word);
    words.removeDuplicates();
    return words;
}

bool isMark(QChar c) {
    const auto category = c.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

} // namespace

QString foldForSearch(QStringView word) {
    const QString decomposed = word.toString().normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (isMark(c)) continue;
        const QChar lower = c.toCaseFolded();
        if (lower == u'ß' || lower == QChar(0x1e9e))
            folded += QLatin1String("ss");
        else if (lower == u'œ')
            folded += QLatin1String("oe");
        else if (lower == u'æ')
            folded += QLatin1String("ae");
        else
            folded += lower;
    }
    return folded;
}

HelpQuery::HelpQuery(const QString& typed) : m_terms(foldedWords(typed)) {}

HelpQuery::Match HelpQuery::match(qsizetype term, QStringView folded) const {
    if (term < 0 || term >= m_terms.size()) return Match::None;
    const QString& typed = m_terms[term];
    if (folded == typed) return Match::Whole;
    if (typed.size() >= kShortestStart && folded.startsWith(typed)) return Match::Start;
    return Match::None;
}

QList<std::pair<qsizetype, qsizetype>> HelpQuery::marks(QStringView text) const {
    QList<std::pair<qsizetype, qsizetype>> found;
    if (isEmpty()) return found;
    platform::forEachSearchWord(text, [&](qsizetype start, qsizetype length) {
        const QString folded = foldForSearch(text.mid(start, length));
        for (qsizetype term = 0; term < m_terms.size(); ++term) {
            if (match(term, folded) != Match::None) {
                found.append({start, length});
                break;
            }
        }
    });
    return found;
}

HelpSearch::HelpSearch(platform::ChmFullTextIndex index, const QList<platform::ChmTopic>& topics,
                       const QList<platform::ChmTocEntry>& contents)
    : m_index(std::move(index)) {
    const auto& words = m_index.words();
    m_entries.reserve(size_t(words.size()));
    for (qsizetype i = 0; i < words.size(); ++i)
        m_entries.push_back({foldForSearch(words[i].text), i});
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry& a, const Entry& b) { return a.folded < b.folded; });

    QHash<QString, QString> contentsTitles;
    for (const platform::ChmTocEntry& entry : contents) {
        const QString page = platform::normalizedChmPath(entry.path);
        if (page.startsWith(u'/') && !contentsTitles.contains(page))
            contentsTitles.insert(page, entry.title);
    }
    m_topics.reserve(topics.size());
    for (const platform::ChmTopic& topic : topics) {
        QString title = topic.title;
        if (title.isEmpty()) title = contentsTitles.value(topic.path);
        if (title.isEmpty()) title = QFileInfo(topic.path).completeBaseName();
        m_topics.append({title, topic.path});
    }
}

QList<HelpPage> HelpSearch::find(const HelpQuery& query) const {
    if (!isAvailable() || query.isEmpty()) return {};
    struct Score {
        qsizetype firstTopic = 0;
        std::vector<qint64> perTerm;
    };
    QHash<QString, Score> pages;
    const auto termCount = query.terms().size();
    for (qsizetype term = 0; term < termCount; ++term) {
        const QString& typed = query.terms()[term];
        auto it = std::lower_bound(m_entries.begin(), m_entries.end(), typed,
                                   [](const Entry& e, const QString& t) { return e.folded < t; });
        for (; it != m_entries.end() && it->folded.startsWith(typed); ++it) {
            const HelpQuery::Match match = query.match(term, it->folded);
            if (match == HelpQuery::Match::None) continue;
            const platform::ChmFullTextIndex::Word& word = m_index.words()[it->word];
            const qint64 weight = (match == HelpQuery::Match::Whole ? kWholeWeight : 1) *
                                  (word.inTitle ? kTitleWeight : 1);
            for (const auto& occurrence : m_index.occurrences(word)) {
                if (occurrence.topic >= quint32(m_topics.size())) break;
                const HelpPage& page = m_topics[qsizetype(occurrence.topic)];
                if (page.path.isEmpty()) continue;
                auto found = pages.find(page.path);
                if (found == pages.end()) {
                    if (term > 0) continue; // missing an earlier word: never a result
                    found = pages.insert(page.path, {qsizetype(occurrence.topic),
                                                     std::vector<qint64>(size_t(termCount))});
                }
                found->firstTopic = std::min(found->firstTopic, qsizetype(occurrence.topic));
                found->perTerm[size_t(term)] += weight * std::max<qint64>(occurrence.count, 1);
            }
        }
    }

    struct Ranked {
        qint64 score;
        qsizetype topic;
    };
    std::vector<Ranked> ranked;
    for (const Score& score : std::as_const(pages)) {
        if (std::find(score.perTerm.begin(), score.perTerm.end(), 0) != score.perTerm.end())
            continue;
        qint64 total = 0;
        for (qint64 s : score.perTerm)
            total += s;
        ranked.push_back({total, score.firstTopic});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return a.score != b.score ? a.score > b.score : a.topic < b.topic;
    });
    QList<HelpPage> result;
    for (const Ranked& r : ranked)
        result.append(m_topics[r.topic]);
    return result;
}

QString HelpSearch::pageTitle(const QString& path) const {
    const QString page = platform::normalizedChmPath(path);
    for (const HelpPage& topic : m_topics)
        if (topic.path == page) return topic.title;
    return QFileInfo(page).completeBaseName();
}

HelpKeywordFilter::HelpKeywordFilter(const QString& typed) : m_terms(foldedWords(typed)) {}

bool HelpKeywordFilter::matches(const QString& keyword) const {
    if (m_terms.isEmpty()) return true;
    const QStringList words = foldedWords(keyword);
    return std::all_of(m_terms.begin(), m_terms.end(), [&](const QString& term) {
        return std::any_of(words.begin(), words.end(),
                           [&](const QString& word) { return word.startsWith(term); });
    });
}

} // namespace core
