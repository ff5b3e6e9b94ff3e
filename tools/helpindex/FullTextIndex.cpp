#include "FullTextIndex.h"

#include <QStringEncoder>

#include <algorithm>
#include <map>
#include <vector>

// Layout of the index: a header of 0x400 bytes, the lists of pages and places of every word
// ("word location codes", bit-packed), then the leaf nodes of 4096 bytes that hold the sorted
// words with the offsets of their lists, then the index nodes above them; the root node is the
// last one. Words are prefix-compressed within a node. Every reader descends the index nodes by
// comparing bytes, so the words are sorted by their bytes in the code page.

namespace helpindex {
namespace {

constexpr int kHeaderSize = 0x400;
constexpr int kNodeSize = 4096;
constexpr int kMaxWordBytes = 99;
constexpr int kLeafHeader = 8;  // next leaf, 0, free space
constexpr int kIndexHeader = 2; // free space
// Root sizes of the scale-and-root numbers (the scale is always 2): page deltas, place counts
// and place deltas.
constexpr int kPageRoot = 1;
constexpr int kCountRoot = 1;
constexpr int kPlaceRoot = 4;

struct ByteOrder {
    bool operator()(const QByteArray& a, const QByteArray& b) const {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) { return uchar(x) < uchar(y); });
    }
};

// One entry of the leaves: a word in the body (context 0) or in the title (context 1) of pages.
struct EntryKey {
    QByteArray word;
    int context = 0;
};
struct EntryOrder {
    bool operator()(const EntryKey& a, const EntryKey& b) const {
        if (ByteOrder()(a.word, b.word)) return true;
        if (ByteOrder()(b.word, a.word)) return false;
        return a.context < b.context;
    }
};
using Places = std::map<int, std::vector<quint32>>; // page -> word positions
using Entries = std::map<EntryKey, Places, EntryOrder>;

void putU16(QByteArray& out, int at, quint16 v) {
    out[at] = char(v & 0xff);
    out[at + 1] = char(v >> 8);
}

void putU32(QByteArray& out, int at, quint32 v) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = char((v >> (8 * i)) & 0xff);
}

void appendU16(QByteArray& out, quint16 v) {
    out.append(char(v & 0xff)).append(char(v >> 8));
}

void appendU32(QByteArray& out, quint32 v) {
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xff));
}

// Seven bits at a time, the lowest first, the high bit set on every byte but the last.
void appendEncInt(QByteArray& out, quint32 v) {
    do {
        uchar byte = v & 0x7f;
        v >>= 7;
        if (v) byte |= 0x80;
        out.append(char(byte));
    } while (v);
}

class BitWriter {
public:
    explicit BitWriter(QByteArray& out) : out_(out) {}
    void put(quint32 value, int count) {
        for (int i = count - 1; i >= 0; --i) {
            acc_ = uchar(acc_ | (((value >> i) & 1u) << (7 - used_)));
            if (++used_ == 8) flush();
        }
    }
    void flush() {
        if (used_ == 0) return;
        out_.append(char(acc_));
        acc_ = 0;
        used_ = 0;
    }

private:
    QByteArray& out_;
    uchar acc_ = 0;
    int used_ = 0;
};

int bitLength(quint32 v) {
    int n = 0;
    for (; v; v >>= 1)
        ++n;
    return n;
}

// Scale 2, root r: a value of at most r bits is "0" and its r bits; a longer one of n bits is
// n - r ones, a zero, and its n - 1 bits below the leading one.
void putScaleRoot(BitWriter& bits, quint32 value, int root) {
    const int n = bitLength(value);
    if (n <= root) {
        bits.put(0, 1);
        bits.put(value, root);
        return;
    }
    const int prefix = n - root;
    bits.put((1u << prefix) - 1, prefix);
    bits.put(0, 1);
    bits.put(value & ((1u << (n - 1)) - 1), n - 1);
}

// The location codes of one entry, each page's list starting on a fresh byte.
QByteArray wordLocations(const Places& places) {
    QByteArray out;
    BitWriter bits(out);
    int lastPage = 0;
    for (const auto& [page, positions] : places) {
        putScaleRoot(bits, quint32(page - lastPage), kPageRoot);
        lastPage = page;
        putScaleRoot(bits, quint32(positions.size()), kCountRoot);
        quint32 last = 0;
        for (quint32 at : positions) {
            putScaleRoot(bits, at - last, kPlaceRoot);
            last = at;
        }
        bits.flush();
    }
    return out;
}

int sharedPrefix(const QByteArray& a, const QByteArray& b) {
    int n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

// The start of a node entry: the length of the new part plus one, how many bytes are kept from
// the previous word of the node, and the new part.
void appendWord(QByteArray& node, const QByteArray& word, const QByteArray& previous) {
    const int keep = word == previous ? int(word.size()) : sharedPrefix(word, previous);
    const QByteArray rest = word.mid(keep);
    node.append(char(rest.size() + 1)).append(char(keep)).append(rest);
}

struct Node {
    QByteArray bytes;
    QByteArray lastWord;
};

// Packs entries into nodes of kNodeSize bytes; `make` appends one entry to a node.
template <typename Item, typename Make>
std::vector<Node> packNodes(const std::vector<Item>& items, int headerSize, Make make) {
    std::vector<Node> nodes;
    Node current;
    current.bytes = QByteArray(headerSize, '\0');
    for (const Item& item : items) {
        QByteArray entry;
        make(entry, item, current.lastWord);
        if (current.bytes.size() + entry.size() > kNodeSize) {
            nodes.push_back(current);
            current = Node();
            current.bytes = QByteArray(headerSize, '\0');
            entry.clear();
            make(entry, item, current.lastWord);
        }
        current.bytes += entry;
        current.lastWord = item.word;
    }
    nodes.push_back(current);
    return nodes;
}

} // namespace

QByteArray buildFullTextIndex(const QList<PageWords>& pages, const char* codePage, quint32 locale) {
    Entries entries;
    quint32 wordsIndexed = 0;
    quint32 bytesIndexed = 0;
    for (int page = 0; page < pages.size(); ++page) {
        for (int context : {0, 1}) {
            const QStringList& words = context == 1 ? pages[page].title : pages[page].body;
            for (int at = 0; at < words.size(); ++at) {
                QStringEncoder encode(codePage);
                const QByteArray bytes = encode.encode(words[at]);
                if (encode.hasError() || bytes.isEmpty() || bytes.size() > kMaxWordBytes) continue;
                entries[{bytes, context}][page].push_back(quint32(at));
                ++wordsIndexed;
                bytesIndexed += quint32(bytes.size());
            }
        }
    }

    // Location codes first, right after the header; the leaves point into them.
    struct Leaf {
        QByteArray word;
        int context;
        quint32 pages;
        quint32 offset;
        quint32 size;
    };
    std::vector<Leaf> leafItems;
    QByteArray locations;
    quint32 longest = 0;
    quint32 uniqueWords = 0;
    quint32 uniqueBytes = 0;
    QByteArray previousWord;
    for (const auto& [key, places] : entries) {
        const QByteArray codes = wordLocations(places);
        leafItems.push_back({key.word, key.context, quint32(places.size()),
                             quint32(kHeaderSize + locations.size()), quint32(codes.size())});
        locations += codes;
        longest = std::max(longest, quint32(key.word.size()));
        if (key.word != previousWord) {
            ++uniqueWords;
            uniqueBytes += quint32(key.word.size());
            previousWord = key.word;
        }
    }

    std::vector<Node> leaves = packNodes(
        leafItems, kLeafHeader, [](QByteArray& out, const Leaf& item, const QByteArray& last) {
            appendWord(out, item.word, last);
            out.append(char(item.context));
            appendEncInt(out, item.pages);
            appendU32(out, item.offset);
            appendU16(out, 0);
            appendEncInt(out, item.size);
        });

    QByteArray index(kHeaderSize, '\0');
    index += locations;
    const quint32 firstLeaf = quint32(index.size());
    quint16 freeSpace = 0;
    for (size_t i = 0; i < leaves.size(); ++i) {
        QByteArray& node = leaves[i].bytes;
        freeSpace = quint16(kNodeSize - node.size());
        putU32(node, 0, i + 1 < leaves.size() ? quint32(firstLeaf + (i + 1) * kNodeSize) : 0u);
        putU16(node, 6, freeSpace);
        node.resize(kNodeSize, '\0');
        index += node;
    }
    // Index levels: each entry names the last word of a node below and where that node lies.
    struct Child {
        QByteArray word;
        quint32 offset;
    };
    std::vector<Child> children;
    for (size_t i = 0; i < leaves.size(); ++i)
        children.push_back({leaves[i].lastWord, quint32(firstLeaf + i * kNodeSize)});
    int depth = 1;
    while (children.size() > 1) {
        std::vector<Node> level = packNodes(
            children, kIndexHeader, [](QByteArray& out, const Child& c, const QByteArray& last) {
                appendWord(out, c.word, last);
                appendU32(out, c.offset);
                appendU16(out, 0);
            });
        std::vector<Child> parents;
        for (Node& node : level) {
            putU16(node.bytes, 0, quint16(kNodeSize - node.bytes.size()));
            node.bytes.resize(kNodeSize, '\0');
            parents.push_back({node.lastWord, quint32(index.size())});
            index += node.bytes;
        }
        children = parents;
        ++depth;
    }

    // The header.
    const quint32 root = quint32(index.size() - kNodeSize);
    const quint32 pageCount = quint32(pages.size());
    index[2] = 0x28;
    putU32(index, 0x04, pageCount);
    putU32(index, 0x08, root);
    putU32(index, 0x10, quint32(leaves.size()));
    putU32(index, 0x14, root);
    putU16(index, 0x18, quint16(depth));
    putU32(index, 0x1a, 7);
    const char roots[] = {2, kPageRoot, 2, kCountRoot, 2, kPlaceRoot};
    for (int i = 0; i < 6; ++i)
        index[0x1e + i] = roots[i];
    putU32(index, 0x2e, kNodeSize);
    putU32(index, 0x36, 1);
    putU32(index, 0x3a, 5);
    putU32(index, 0x3e, longest);
    putU32(index, 0x42, wordsIndexed);
    putU32(index, 0x46, uniqueWords);
    putU32(index, 0x4a, bytesIndexed);
    putU32(index, 0x52, uniqueBytes);
    putU32(index, 0x56, freeSpace); // of the last leaf
    putU32(index, 0x5e, pageCount > 0 ? pageCount - 1 : 0);
    putU32(index, 0x7a, QByteArray(codePage).mid(8).toUInt()); // "windows-1251" -> 1251
    putU32(index, 0x7e, locale);
    return index;
}

} // namespace helpindex
