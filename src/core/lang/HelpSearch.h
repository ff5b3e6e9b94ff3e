#pragma once

#include "platform/ChmContents.h"
#include "platform/ChmFullTextIndex.h"
#include "platform/ChmTopics.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>
#include <vector>

namespace core {

// The form in which the help search compares words: lower case, without accents, with "ß" as
// "ss" and "œ", "æ" as "oe", "ae", so "Réglages", "reglages" and "RÉGLAGES" are one word.
QString foldForSearch(QStringView word);

// The words typed into the help's search field, as the search looks for them. A word of three
// letters or more also finds the words it begins ("карт" finds "карты"), so inflected forms and
// a word still being typed are found; a whole word counts for more.
class HelpQuery {
public:
    enum class Match { None, Start, Whole };

    HelpQuery() = default;
    explicit HelpQuery(const QString& typed);

    bool isEmpty() const { return m_terms.isEmpty(); }
    // The typed words, folded.
    const QStringList& terms() const { return m_terms; }
    // How a folded word of the help matches the typed word `term`.
    Match match(qsizetype term, QStringView folded) const;
    // The words of `text` that the query finds, as start and length, in order: the places a page
    // marks.
    QList<std::pair<qsizetype, qsizetype>> marks(QStringView text) const;

private:
    QStringList m_terms;
};

struct HelpPage {
    QString title;
    QString path; // archive path, such as "/reading.html"
};

// Looks words up in a help file's full-text index: the pages that hold every typed word, best
// first (words in a page's title count most, then how often they stand there, whole words
// before words that only begin with the typed ones; pages in the order of the help file when
// they score alike).
class HelpSearch {
public:
    HelpSearch() = default;
    // `topics` are the help file's, in the index's numbering; `contents` titles the pages that
    // the topics leave untitled.
    HelpSearch(platform::ChmFullTextIndex index, const QList<platform::ChmTopic>& topics,
               const QList<platform::ChmTocEntry>& contents);

    // False when the help file has no usable full-text index.
    bool isAvailable() const { return m_index.isValid(); }
    QList<HelpPage> find(const HelpQuery& query) const;
    // The title of a page of the help file as the results show it.
    QString pageTitle(const QString& path) const;

private:
    struct Entry {
        QString folded;
        qsizetype word = 0; // in m_index.words()
    };

    platform::ChmFullTextIndex m_index;
    std::vector<Entry> m_entries; // sorted by their folded words
    QList<HelpPage> m_topics;     // by topic number
};

// Which keywords of a help file's keyword index the text typed above it lets through: those in
// which every typed word begins a word of the keyword ("col" and "back col" both find
// "background colour"). Nothing typed lets every keyword through.
class HelpKeywordFilter {
public:
    explicit HelpKeywordFilter(const QString& typed);
    bool matches(const QString& keyword) const;

private:
    QStringList m_terms;
};

} // namespace core
