#include "ChmTopics.h"

#include "ChmContents.h"
#include "ChmText.h"

#include <QtEndian>

#include <algorithm>

namespace platform {
namespace {

constexpr qsizetype kTopicEntry = 16;
constexpr qsizetype kUrlEntry = 12;
constexpr qsizetype kUrlNameOffset = 8; // a #URLSTR entry: two numbers, then the name
constexpr qsizetype kLongestString = 1024;
constexpr quint32 kNone = 0xffffffff;

// A little-endian number that lies inside the data; callers check the bounds first.
quint32 u32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// The text that ends with a zero byte at `at`, or nothing when it does not end soon enough.
QByteArray stringAt(const QByteArray& bytes, quint64 at) {
    if (at >= quint64(bytes.size())) return {};
    const qsizetype from = qsizetype(at);
    const qsizetype end =
        QByteArrayView(bytes.constData() + from, std::min(kLongestString, bytes.size() - from))
            .indexOf('\0');
    return end < 0 ? QByteArray() : bytes.mid(from, end);
}

} // namespace

QList<ChmTopic> parseChmTopics(const QByteArray& topics, const QByteArray& urlTable,
                               const QByteArray& urlStrings, const QByteArray& strings,
                               quint32 locale) {
    QList<ChmTopic> result;
    result.reserve(topics.size() / kTopicEntry);
    for (qsizetype at = 0; at + kTopicEntry <= topics.size(); at += kTopicEntry) {
        ChmTopic topic;
        const quint32 title = u32(topics, at + 4);
        if (title != kNone) topic.title = decodeChmText(stringAt(strings, title), locale).trimmed();
        const quint64 url = u32(topics, at + 8);
        if (url + kUrlEntry <= quint64(urlTable.size())) {
            const quint64 name = quint64(u32(urlTable, qsizetype(url) + 8)) + kUrlNameOffset;
            topic.path = normalizedChmPath(decodeChmText(stringAt(urlStrings, name), locale));
        }
        result.append(topic);
    }
    return result;
}

} // namespace platform
