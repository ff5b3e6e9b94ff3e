#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// The full-text search index of a compiled help file (its "$FIftiMain" object), read from its
// bytes: every word it holds, and for each word the topics that hold it and how often.
//
// The index is read once and in full; every number in it is checked against the bytes before
// it is used, so a damaged index yields fewer words (or none), never a read past its end or a
// loop that does not end.
class ChmFullTextIndex {
public:
    struct Word {
        QString text;         // as stored: lower case, decoded from the index's code page
        bool inTitle = false; // the entry counts the word in topic titles, not in their text
        quint32 topicCount = 0;
        quint32 codesAt = 0;    // where the word's location codes begin in the index
        quint32 codesBytes = 0; // and how many bytes they take
    };
    struct Occurrence {
        quint32 topic = 0;
        quint32 count = 0; // how often the word stands in the topic
    };

    ChmFullTextIndex() = default;
    // `locale` is the help file's own; it names the code page when the index does not.
    explicit ChmFullTextIndex(const QByteArray& data, quint32 locale = 0);

    // False when there is no index or its header is damaged.
    bool isValid() const { return m_valid; }
    // Every entry of the index, in the index's order.
    const QList<Word>& words() const { return m_words; }
    // The topics that hold `word` (one of words()), in the order of the topics.
    QList<Occurrence> occurrences(const Word& word) const;

private:
    bool readWords(qint64 root, int depth, quint32 locale);

    QByteArray m_data;
    QList<Word> m_words;
    int m_nodeSize = 0;
    int m_topicRoot = 0;
    int m_countRoot = 0;
    int m_placeRoot = 0;
    bool m_valid = false;
};

} // namespace platform
