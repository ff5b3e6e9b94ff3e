#include "ChmFullTextIndex.h"

#include "ChmText.h"

#include <QSet>
#include <QStringDecoder>
#include <QtEndian>

// The index: a header of 0x400 bytes, then the location codes of every word, then nodes of equal
// size (4096 bytes as written). Leaf nodes hold the words in byte order, each with the offset of
// its location codes; they are chained from the first to the last. Index nodes above them name
// the last word of each node below and where it lies; the header gives the root and the depth.
// Words are prefix-compressed within a node: the length of the new part plus one, the count of
// bytes kept from the word before, the new part.
//
// Location codes are bit-packed numbers in the "scale and root" code (scale 2): for each topic
// that holds the word, the distance from the topic before, the count of places, and the places.
// Each topic's codes end on a byte boundary.

namespace platform {
namespace {

constexpr qsizetype kHeaderSize = 0x400;
constexpr quint32 kSignature = 0x00280000; // 00 00 28 00
constexpr int kMaxDepth = 32;
constexpr int kMinNodeSize = 16;
constexpr int kMaxNodeSize = 1 << 16;
constexpr int kLeafHeader = 8;  // next leaf, 0, free space
constexpr int kIndexHeader = 2; // free space

// Little-endian numbers that lie inside the data; callers check the bounds first.
quint32 u16(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}

quint32 u32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// Reading inside [pos, end) of the index; every read fails rather than leave it.
struct Reader {
    const QByteArray& data;
    qsizetype pos;
    qsizetype end;

    bool has(qsizetype n) const { return n >= 0 && n <= end - pos; }

    bool byte(quint32& value) {
        if (!has(1)) return false;
        value = uchar(data[pos++]);
        return true;
    }
    bool number32(quint32& value) {
        if (!has(4)) return false;
        value = u32(data, pos);
        pos += 4;
        return true;
    }
    bool skip(qsizetype n) {
        if (!has(n)) return false;
        pos += n;
        return true;
    }
    // Seven bits at a time, the lowest first, the high bit set on every byte but the last.
    bool encodedInt(quint32& value) {
        value = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            quint32 b = 0;
            if (!byte(b)) return false;
            value |= (b & 0x7f) << shift;
            if (!(b & 0x80)) return true;
        }
        return false;
    }
    // A word of a node, built on `word` (the node's word before it).
    bool nodeWord(QByteArray& word) {
        quint32 length = 0;
        quint32 keep = 0;
        if (!byte(length) || !byte(keep) || length == 0 || keep > quint32(word.size()) ||
            !has(length - 1))
            return false;
        word.truncate(keep);
        word.append(data.constData() + pos, length - 1);
        pos += length - 1;
        return true;
    }
};

// The bits of one word's location codes, the highest bit of each byte first.
class BitReader {
public:
    BitReader(const QByteArray& data, qsizetype from, qsizetype end)
        : m_data(data), m_pos(from), m_end(end) {}

    // Scale 2, root r: a "0" and r bits for a value of at most r bits; for a longer one of n
    // bits, n - r ones, a zero, and the n - 1 bits below its leading one.
    bool scaleRoot(int root, quint32& value) {
        int ones = 0;
        for (bool one = true; one;) {
            if (!bit(one)) return false;
            if (one && ++ones > 32) return false;
        }
        const int bits = ones == 0 ? root : root + ones - 1;
        if (bits + (ones > 0) > 32) return false;
        value = ones > 0 ? 1 : 0;
        for (int i = 0; i < bits; ++i) {
            bool b = false;
            if (!bit(b)) return false;
            value = value << 1 | quint32(b);
        }
        return true;
    }
    void toNextByte() {
        if (m_used > 0) {
            ++m_pos;
            m_used = 0;
        }
    }

private:
    bool bit(bool& value) {
        if (m_pos >= m_end) return false;
        value = (uchar(m_data[m_pos]) >> (7 - m_used)) & 1;
        if (++m_used == 8) {
            ++m_pos;
            m_used = 0;
        }
        return true;
    }

    const QByteArray& m_data;
    qsizetype m_pos;
    qsizetype m_end;
    int m_used = 0;
};

} // namespace

ChmFullTextIndex::ChmFullTextIndex(const QByteArray& data, quint32 locale) : m_data(data) {
    if (m_data.size() < kHeaderSize || u32(m_data, 0) != kSignature) return;
    // Three pairs of scale and root: topic distances, place counts, places.
    const auto scale = [&](int at) { return uchar(m_data[at]); };
    if (scale(0x1e) != 2 || scale(0x20) != 2 || scale(0x22) != 2) return;
    m_topicRoot = uchar(m_data[0x1f]);
    m_countRoot = uchar(m_data[0x21]);
    m_placeRoot = uchar(m_data[0x23]);
    if (m_topicRoot > 31 || m_countRoot > 31 || m_placeRoot > 31) return;
    const quint32 nodeSize = u32(m_data, 0x2e);
    const quint32 depth = u16(m_data, 0x18);
    if (nodeSize < quint32(kMinNodeSize) || nodeSize > quint32(kMaxNodeSize) || depth < 1 ||
        depth > quint32(kMaxDepth))
        return;
    m_nodeSize = int(nodeSize);
    const quint32 codePage = u32(m_data, 0x7a);
    if (locale == 0) locale = u32(m_data, 0x7e);
    m_valid = readWords(u32(m_data, 0x08), int(depth), codePage ? codePage : locale);
}

bool ChmFullTextIndex::readWords(qint64 root, int depth, quint32 codePageOrLocale) {
    const auto fits = [&](qint64 node) {
        return node >= kHeaderSize && node <= m_data.size() - m_nodeSize;
    };
    // Down the first entries of the index nodes to the first leaf.
    qint64 node = root;
    for (int level = depth; level > 1; --level) {
        if (!fits(node)) return false;
        const quint32 freeSpace = u16(m_data, node);
        if (freeSpace > quint32(m_nodeSize - kIndexHeader)) return false;
        Reader entry{m_data, qsizetype(node + kIndexHeader),
                     qsizetype(node + m_nodeSize - freeSpace)};
        QByteArray word;
        quint32 child = 0;
        if (!entry.nodeWord(word) || !entry.number32(child)) return false;
        node = child;
    }

    // The index names its code page by number ("1251"); older ones leave it to the locale.
    QStringDecoder decode(codePageOrLocale >= 874 && codePageOrLocale <= 1258
                              ? QByteArray("windows-" + QByteArray::number(codePageOrLocale))
                              : QByteArray(chmCodePage(codePageOrLocale)));
    if (!decode.isValid()) decode = QStringDecoder(QStringDecoder::Latin1);

    // Along the leaves. A damaged leaf ends the list: the words before it are kept.
    QSet<qint64> seen;
    while (node != 0 && fits(node) && !seen.contains(node)) {
        seen.insert(node);
        const quint32 freeSpace = u16(m_data, node + 6);
        if (freeSpace > quint32(m_nodeSize - kLeafHeader)) break;
        Reader entry{m_data, qsizetype(node + kLeafHeader),
                     qsizetype(node + m_nodeSize - freeSpace)};
        QByteArray bytes;
        bool damaged = false;
        while (entry.pos < entry.end && !damaged) {
            Word word;
            quint32 context = 0;
            if (!entry.nodeWord(bytes) || !entry.byte(context) ||
                !entry.encodedInt(word.topicCount) || !entry.number32(word.codesAt) ||
                !entry.skip(2) || !entry.encodedInt(word.codesBytes)) {
                damaged = true;
                break;
            }
            if (word.codesAt > quint32(m_data.size()) ||
                word.codesBytes > quint32(m_data.size()) - word.codesAt)
                continue; // its codes are not in the index: nothing to find it by
            word.text = decode.decode(bytes);
            word.inTitle = context == 1;
            m_words.append(word);
        }
        if (damaged) break;
        node = u32(m_data, node);
    }
    return true;
}

QList<ChmFullTextIndex::Occurrence> ChmFullTextIndex::occurrences(const Word& word) const {
    QList<Occurrence> result;
    if (!m_valid || word.codesAt > quint32(m_data.size()) ||
        word.codesBytes > quint32(m_data.size()) - word.codesAt)
        return result;
    BitReader bits(m_data, word.codesAt, qsizetype(word.codesAt) + word.codesBytes);
    quint32 topic = 0;
    for (quint32 i = 0; i < word.topicCount; ++i) {
        quint32 distance = 0;
        quint32 count = 0;
        if (!bits.scaleRoot(m_topicRoot, distance) || !bits.scaleRoot(m_countRoot, count)) break;
        // Topics come in rising order; anything else is damage.
        if ((i > 0 && distance == 0) || distance > ~quint32(0) - topic) break;
        topic += distance;
        bool complete = true;
        for (quint32 n = 0; n < count && complete; ++n) {
            quint32 place = 0;
            complete = bits.scaleRoot(m_placeRoot, place);
        }
        if (!complete) break;
        bits.toNextByte();
        result.append({topic, count});
    }
    return result;
}

} // namespace platform
