#include "ItsfPatch.h"

#include <vector>

// The archive: an ITSF header whose table gives the "header section 0" (it records the file's
// size) and the directory; the directory is an ITSP header followed by chunks of equal size.
// Listing chunks ("PMGL") hold one entry per object: its name, its content section (0 plain,
// 1 compressed), its start within that section and its length, as big-endian 7-bit numbers.
// At the end of a listing chunk, counted backwards, lie the chunk's entry count and an offset
// to every fifth entry; the header's free-space field covers them.

namespace helpindex {
namespace {

constexpr int kPmglHeader = 0x14;
constexpr int kItspHeader = 0x54;
constexpr int kQuickRefEvery = 5;

quint32 u32(const QByteArray& b, qsizetype at) {
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | uchar(b[at + i]);
    return v;
}

quint64 u64(const QByteArray& b, qsizetype at) {
    return quint64(u32(b, at)) | quint64(u32(b, at + 4)) << 32;
}

void setU16(QByteArray& b, qsizetype at, quint16 v) {
    b[at] = char(v & 0xff);
    b[at + 1] = char(v >> 8);
}

void setU32(QByteArray& b, qsizetype at, quint32 v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xff);
}

void setU64(QByteArray& b, qsizetype at, quint64 v) {
    setU32(b, at, quint32(v));
    setU32(b, at + 4, quint32(v >> 32));
}

bool readEncInt(const QByteArray& b, qsizetype& pos, qsizetype end, quint64& value) {
    value = 0;
    for (int n = 0; n < 10 && pos < end; ++n) {
        const uchar byte = uchar(b[pos++]);
        value = value << 7 | (byte & 0x7f);
        if (!(byte & 0x80)) return true;
    }
    return false;
}

void appendEncInt(QByteArray& out, quint64 value) {
    QByteArray reversed;
    do {
        reversed.prepend(char((value & 0x7f) | (reversed.isEmpty() ? 0 : 0x80)));
        value >>= 7;
    } while (value);
    out += reversed;
}

struct Entry {
    QByteArray name;
    quint64 section = 0;
    quint64 start = 0;
    quint64 length = 0;
};

bool readEntries(const QByteArray& chunk, qsizetype end, std::vector<Entry>& entries) {
    qsizetype pos = kPmglHeader;
    while (pos < end) {
        Entry e;
        quint64 nameLength = 0;
        if (!readEncInt(chunk, pos, end, nameLength) || nameLength > quint64(end - pos))
            return false;
        e.name = chunk.mid(pos, qsizetype(nameLength));
        pos += qsizetype(nameLength);
        if (!readEncInt(chunk, pos, end, e.section) || !readEncInt(chunk, pos, end, e.start) ||
            !readEncInt(chunk, pos, end, e.length))
            return false;
        entries.push_back(e);
    }
    return true;
}

// Writes the entries back into the chunk, with its free space, quick references and count.
bool writeEntries(QByteArray& chunk, const std::vector<Entry>& entries) {
    const qsizetype size = chunk.size();
    QByteArray body;
    std::vector<quint16> quickRefs;
    for (size_t i = 0; i < entries.size(); ++i) {
        if ((i + 1) % kQuickRefEvery == 0) quickRefs.push_back(quint16(body.size()));
        appendEncInt(body, quint64(entries[i].name.size()));
        body += entries[i].name;
        appendEncInt(body, entries[i].section);
        appendEncInt(body, entries[i].start);
        appendEncInt(body, entries[i].length);
    }
    const qsizetype used = kPmglHeader + body.size();
    if (used + 2 * qsizetype(quickRefs.size() + 1) > size) return false;
    QByteArray rebuilt = chunk.left(kPmglHeader) + body;
    rebuilt.resize(size, '\0');
    setU32(rebuilt, 4, quint32(size - used));
    for (size_t k = 0; k < quickRefs.size(); ++k)
        setU16(rebuilt, size - 2 - 2 * qsizetype(k + 1), quickRefs[k]);
    setU16(rebuilt, size - 2, quint16(entries.size()));
    chunk = rebuilt;
    return true;
}

} // namespace

bool replaceObject(QByteArray& archive, const QByteArray& name, const QByteArray& data,
                   QString& error) {
    if (archive.size() < 0x60 || !archive.startsWith("ITSF") || u32(archive, 4) != 3) {
        error = QStringLiteral("not an ITSF archive of version 3");
        return false;
    }
    const quint64 section0Header = u64(archive, 0x38);
    const quint64 dirOffset = u64(archive, 0x48);
    const quint64 dataOffset = u64(archive, 0x58);
    const auto size = quint64(archive.size());
    if (section0Header + 0x18 > size || dirOffset + kItspHeader > size || dataOffset > size ||
        !archive.mid(qsizetype(dirOffset), 4).startsWith("ITSP")) {
        error = QStringLiteral("damaged archive header");
        return false;
    }
    const quint32 chunkSize = u32(archive, qsizetype(dirOffset + 0x10));
    const quint32 chunkCount = u32(archive, qsizetype(dirOffset + 0x2c));
    const quint64 chunksAt = dirOffset + kItspHeader;
    if (chunkSize < 0x100 || chunksAt + quint64(chunkSize) * chunkCount > size) {
        error = QStringLiteral("damaged directory");
        return false;
    }

    for (quint32 c = 0; c < chunkCount; ++c) {
        const qsizetype at = qsizetype(chunksAt + quint64(c) * chunkSize);
        QByteArray chunk = archive.mid(at, chunkSize);
        if (!chunk.startsWith("PMGL")) continue;
        const quint32 freeSpace = u32(chunk, 4);
        std::vector<Entry> entries;
        if (freeSpace > chunkSize - kPmglHeader ||
            !readEntries(chunk, qsizetype(chunkSize - freeSpace), entries)) {
            error = QStringLiteral("damaged directory chunk %1").arg(c);
            return false;
        }
        for (Entry& e : entries) {
            if (e.name != name) continue;
            e.section = 0;
            e.start = size - dataOffset;
            e.length = quint64(data.size());
            if (!writeEntries(chunk, entries)) {
                error = QStringLiteral("no room for the changed entry in chunk %1").arg(c);
                return false;
            }
            archive.replace(at, chunkSize, chunk);
            archive += data;
            setU64(archive, qsizetype(section0Header + 8), quint64(archive.size()));
            return true;
        }
    }
    error = QStringLiteral("the archive has no object %1").arg(QString::fromLatin1(name));
    return false;
}

} // namespace helpindex
