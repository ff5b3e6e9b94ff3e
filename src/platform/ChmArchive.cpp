/*
 * Opens CHM help files through chmlib, but only after checking the file's own structure.
 * checkArchive reads the ITSF header, readDirectory walks and validates every directory chunk and
 * collects the listed objects, and checkCompression checks the LZX control data and reset table,
 * so chmlib meets only consistent offsets, lengths and divisors. open runs these checks through a
 * separate QFile, then opens the chmlib handle, keeps the object paths and caches the #SYSTEM
 * object. Title, locale, default topic, contents, keyword index, topic tables and full-text index
 * are read from that handle and that cached record, and give empty results while no archive is
 * open.
 */
#include "ChmArchive.h"

#include "ChmContents.h"
#include "ChmText.h"

#include <chm_lib.h>

#include <QFile>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <limits>
#include <vector>

namespace platform {

// A CHM file is an ITSF container: a header, a directory of fixed-size chunks (PMGL listing
// chunks with one entry per object, PMGI index chunks pointing at other chunks), and a data
// area whose section 0 is stored plainly and whose section 1 is LZX-compressed in frames of
// 32 KiB described by a reset table. chmlib trusts the numbers it finds there; the checks
// below make sure they are consistent before chmlib reads anything.

namespace {

// The largest object readObject returns, whatever larger limit a caller passes.
constexpr quint64 kMaxObjectSize = 64 * 1024 * 1024;
constexpr quint64 kItsfLength = 0x60; // chmlib always reads the version 3 length
constexpr quint64 kItspLength = 0x54;
constexpr quint64 kPmglHeaderLength = 0x14;
constexpr quint64 kPmgiHeaderLength = 0x08;
constexpr quint64 kResetTableLength = 0x28;
constexpr quint64 kControlDataMinLength = 0x18;
constexpr quint64 kControlDataMaxLength = 256; // chmlib's buffer for it
constexpr quint64 kLzxFrame = 0x8000;
constexpr quint64 kLzxSlack = 6144; // chmlib's room for one compressed frame beyond 32 KiB
constexpr quint64 kMaxTableSize = 32 * 1024 * 1024; // topic tables and the search index
// Codes of the #SYSTEM records that systemRecord is asked for below.
constexpr int kSystemContentsFile = 0;
constexpr int kSystemIndexFile = 1;
constexpr int kSystemDefaultTopic = 2;
constexpr int kSystemTitle = 3;
constexpr int kSystemLocale = 4;

const char kResetTableName[] = "::DataSpace/Storage/MSCompressed/Transform/"
                               "{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/InstanceData/ResetTable";
const char kContentName[] = "::DataSpace/Storage/MSCompressed/Content";
const char kControlDataName[] = "::DataSpace/Storage/MSCompressed/ControlData";

// One directory object: its name, its section (0 is read from the file's data area, any other
// value is bounded by the compressed section in checkArchive), and its offset and length in that
// section.
struct Entry {
    QByteArray name;
    quint64 space = 0;
    quint64 start = 0;
    quint64 length = 0;
};

// Little-endian. Nothing here checks the size, so the caller must already know that four bytes
// exist at `at`.
quint32 readU32(const QByteArray& data, qsizetype at) {
    const auto* p = reinterpret_cast<const uchar*>(data.constData()) + at;
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

qint32 readI32(const QByteArray& data, qsizetype at) {
    return qint32(readU32(data, at));
}

quint64 readU64(const QByteArray& data, qsizetype at) {
    return quint64(readU32(data, at)) | quint64(readU32(data, at + 4)) << 32;
}

// True when [offset, offset + length) lies inside [0, limit), without overflow.
bool fits(quint64 offset, quint64 length, quint64 limit) {
    // Written as a subtraction so that a huge offset plus length cannot wrap around: fits(10, 5,
    // 15) holds, fits(10, 6, 15) does not.
    return offset <= limit && length <= limit - offset;
}

// Gives exactly `length` bytes at `offset` or false; the range is checked against the file's size
// and against what a QByteArray can hold before any seek.
bool readAt(QFile& file, quint64 offset, quint64 length, QByteArray& out) {
    const auto size = quint64(file.size());
    if (!fits(offset, length, size) || length > quint64(std::numeric_limits<qsizetype>::max()))
        return false;
    if (!file.seek(qint64(offset))) return false;
    out = file.read(qint64(length));
    return quint64(out.size()) == length;
}

// The encoded integers of the directory, read as chmlib reads them, but never past `end`.
bool readEncodedInt(const QByteArray& chunk, qsizetype& pos, qsizetype end, quint64& value) {
    // Seven bits per byte, most significant group first; a byte below 0x80 ends the number. The
    // bytes 0x81 0x00 give (1 << 7) + 0 = 128. Running into `end`, or more than ten bytes, fails.
    quint64 accumulated = 0;
    for (int bytes = 0; bytes < 10; ++bytes) {
        if (pos >= end) return false;
        const auto byte = uchar(chunk[pos++]);
        if (byte < 0x80) {
            value = (accumulated << 7) + byte;
            return true;
        }
        accumulated = (accumulated << 7) + (byte & 0x7f);
    }
    return false;
}

bool readName(const QByteArray& chunk, qsizetype& pos, qsizetype end, QByteArray& name) {
    quint64 length = 0;
    // The name's length must be within chmlib's path limit and within the bytes left before `end`.
    if (!readEncodedInt(chunk, pos, end, length) || length > CHM_MAX_PATHLEN ||
        length > quint64(end - pos))
        return false;
    name = chunk.mid(pos, qsizetype(length));
    pos += qsizetype(length);
    return true;
}

enum class ChunkKind { Listing, Index };

struct Chunk {
    ChunkKind kind = ChunkKind::Listing;
    qint32 next = -1;          // listing chunks: the next listing chunk, or -1
    std::vector<quint32> kids; // index chunks: the chunks they point at
};

// Reads and checks the whole directory; fills `entries` with every object it lists.
bool readDirectory(QFile& file, quint64 dirOffset, quint64 dirLength, QList<Entry>& entries) {
    QByteArray header;
    if (dirLength < kItspLength || !readAt(file, dirOffset, kItspLength, header) ||
        !header.startsWith("ITSP") || readI32(header, 4) != 1 ||
        readI32(header, 8) != qint32(kItspLength))
        return false;
    // From the ITSP header: the chunk size, the root of the index chunks, the first listing chunk
    // and the number of chunks.
    const quint32 blockLength = readU32(header, 0x10);
    qint32 indexRoot = readI32(header, 0x1c);
    const qint32 indexHead = readI32(header, 0x20);
    const quint32 blockCount = readU32(header, 0x2c); // chmlib itself never needs it
    // Every chunk must fit in the directory after the ITSP header: with 0x54 + 0x2000 directory
    // bytes and chunks of 0x1000 bytes, at most two chunks are allowed.
    if (blockLength < 0x100 || blockLength > 0x10000 || blockCount == 0 ||
        blockCount > (dirLength - kItspLength) / blockLength)
        return false;
    if (indexHead < 0 || quint32(indexHead) >= blockCount) return false;
    if (indexRoot < 0)
        indexRoot = indexHead; // no index chunks: chmlib searches the listing directly
    if (quint32(indexRoot) >= blockCount) return false;

    QByteArray directory;
    // The bound above keeps blockCount * blockLength within dirLength, so this read stays inside
    // the directory.
    if (!readAt(file, dirOffset + kItspLength, quint64(blockCount) * blockLength, directory))
        return false;

    std::vector<Chunk> chunks(blockCount);
    for (quint32 c = 0; c < blockCount; ++c) {
        // Each chunk must be a listing or an index chunk; any other chunk rejects the whole
        // archive.
        const QByteArray chunk = directory.mid(qsizetype(c) * blockLength, blockLength);
        Chunk& info = chunks[c];
        const bool listing = chunk.startsWith("PMGL");
        if (!listing && !chunk.startsWith("PMGI")) return false;
        info.kind = listing ? ChunkKind::Listing : ChunkKind::Index;
        const quint64 headerLength = listing ? kPmglHeaderLength : kPmgiHeaderLength;
        const quint32 freeSpace = readU32(chunk, 4);
        // The free space lies at the end of the chunk, so entries are read only up to blockLength
        // - freeSpace; more free space than the room after the chunk header is refused.
        if (freeSpace > blockLength - headerLength) return false;
        const qsizetype end = qsizetype(blockLength - freeSpace);
        qsizetype pos = qsizetype(headerLength);
        if (listing) info.next = readI32(chunk, 0x10);
        while (pos < end) {
            Entry entry;
            if (!readName(chunk, pos, end, entry.name)) return false;
            if (listing) {
                if (!readEncodedInt(chunk, pos, end, entry.space) ||
                    !readEncodedInt(chunk, pos, end, entry.start) ||
                    !readEncodedInt(chunk, pos, end, entry.length))
                    return false;
                // Listing entries are collected in chunk order, which later decides which object
                // firstObjectWithSuffix finds first.
                entries.append(entry);
            } else {
                quint64 kid = 0;
                // An index entry names a child chunk, which must be one of the chunks read.
                if (!readEncodedInt(chunk, pos, end, kid) || kid >= blockCount) return false;
                info.kids.push_back(quint32(kid));
            }
        }
    }

    // The listing chain that enumeration follows must end without a loop.
    qint32 current = indexHead;
    // A chain longer than blockCount steps must revisit a chunk, so counting steps finds a loop
    // without a visited set; a link to an index chunk or outside the directory also fails.
    for (quint32 steps = 0; current != -1; ++steps) {
        if (current < 0 || quint32(current) >= blockCount || steps >= blockCount ||
            chunks[quint32(current)].kind != ChunkKind::Listing)
            return false;
        current = chunks[quint32(current)].next;
    }

    // The index that lookups descend must be free of cycles.
    enum : char { Unseen, Open, Done };
    std::vector<char> state(blockCount, Unseen);
    // An iterative depth-first walk: Open marks the chunks on the current path, so meeting an Open
    // child means a cycle, while a Done child can be shared by several parents and is simply
    // passed over.
    std::vector<std::pair<quint32, size_t>> stack{{quint32(indexRoot), 0}};
    state[quint32(indexRoot)] = Open;
    while (!stack.empty()) {
        auto& [chunk, nextKid] = stack.back();
        const auto& kids = chunks[chunk].kids;
        if (nextKid == kids.size()) {
            state[chunk] = Done;
            stack.pop_back();
            continue;
        }
        const quint32 kid = kids[nextKid++];
        if (state[kid] == Open) return false;
        if (state[kid] == Unseen) {
            state[kid] = Open;
            stack.emplace_back(kid, 0);
        }
    }
    return true;
}

// Compares names without regard to case. checkArchive refuses duplicate names before this runs
// during the checks, so the match is unique.
const Entry* findEntry(const QList<Entry>& entries, const char* name) {
    for (const Entry& entry : entries)
        if (qstricmp(entry.name.constData(), name) == 0) return &entry;
    return nullptr;
}

// Checks the tables of the compressed section. `uncompressedLength` receives the size of
// the section once it is known to be sound, or stays 0 when the archive has no usable
// compressed section (chmlib then refuses compressed objects by itself).
bool checkCompression(QFile& file, quint64 dataOffset, const QList<Entry>& entries,
                      quint64& uncompressedLength) {
    uncompressedLength = 0;
    const Entry* resetTable = findEntry(entries, kResetTableName);
    const Entry* content = findEntry(entries, kContentName);
    const Entry* control = findEntry(entries, kControlDataName);
    // Without all three objects in section 0 there is nothing to check here and true is returned
    // with a length of 0; checkArchive then refuses the archive if it lists any non-empty object
    // outside section 0.
    if (!resetTable || !content || !control || resetTable->space != 0 || content->space != 0 ||
        control->space != 0)
        return true;

    // chmlib reads the control data whenever these three objects exist, and divides by
    // values taken from it, so from here on every value has to be sound.
    QByteArray controlData;
    // The control data must fit chmlib's fixed buffer and carry the LZXC signature at offset 4.
    if (control->length < kControlDataMinLength || control->length > kControlDataMaxLength ||
        !readAt(file, dataOffset + control->start, control->length, controlData) ||
        controlData.mid(4, 4) != "LZXC")
        return false;
    const quint32 version = readU32(controlData, 8);
    quint32 resetInterval = readU32(controlData, 0x0c);
    quint32 windowSize = readU32(controlData, 0x10);
    const quint32 windowsPerReset = readU32(controlData, 0x14);
    // Version 2 counts interval and window in units of 0x8000 bytes: stored values of 2 become
    // 65536 each.
    if (version == 2) {
        resetInterval *= 0x8000;
        windowSize *= 0x8000;
    }
    // The window must be a power of two from 32 KiB to 2 MiB; `windowSize & (windowSize - 1)` is
    // zero only for powers of two.
    if (windowSize < (1u << 15) || windowSize > (1u << 21) || (windowSize & (windowSize - 1)))
        return false;
    if (resetInterval == 0 || resetInterval % (windowSize / 2) != 0) return false;
    // With a 65536-byte interval and a 65536-byte window, 65536 / 32768 = 2, times windowsPerReset
    // 1 gives 2 blocks; a zero result is refused like a zero interval, since these values become
    // divisors.
    const quint32 resetBlocks = resetInterval / (windowSize / 2) * windowsPerReset;
    if (resetBlocks == 0) return false;

    QByteArray table;
    if (resetTable->length < kResetTableLength || resetTable->length > kMaxObjectSize ||
        !readAt(file, dataOffset + resetTable->start, resetTable->length, table) ||
        readU32(table, 0) != 2)
        return false;
    // The reset table's header: the number of frames, where the frame offsets start, and the
    // uncompressed and compressed sizes of the section.
    const quint64 frames = readU32(table, 4);
    const quint64 tableOffset = readU32(table, 0x0c);
    const quint64 uncompressed = readU64(table, 0x10);
    const quint64 compressed = readU64(table, 0x18);
    // The frame size must be 32 KiB, the offsets (eight bytes per frame) must lie inside the
    // table, the compressed data inside the Content object, and the frames must cover the
    // uncompressed size: 70000 bytes need (70000 + 32767) / 32768 = 3 frames, so a table of two is
    // refused.
    if (readU64(table, 0x20) != kLzxFrame || tableOffset < kResetTableLength ||
        !fits(tableOffset, frames * 8, quint64(table.size())) || compressed > content->length ||
        (uncompressed + kLzxFrame - 1) / kLzxFrame > frames || uncompressed > frames * kLzxFrame)
        return false;
    quint64 previous = 0;
    // Frame offsets must never go backwards, and no frame may take more than 32 KiB plus kLzxSlack
    // compressed; the last frame ends where the compressed data ends.
    for (quint64 frame = 0; frame < frames; ++frame) {
        const quint64 start = readU64(table, qsizetype(tableOffset + frame * 8));
        const quint64 end = frame + 1 < frames
                                ? readU64(table, qsizetype(tableOffset + frame * 8 + 8))
                                : compressed;
        if (start < previous || start > end || end > compressed ||
            end - start > kLzxFrame + kLzxSlack)
            return false;
        previous = start;
    }
    uncompressedLength = uncompressed;
    return true;
}

// Everything chmlib will rely on, checked against the file itself.
bool checkArchive(const QString& fileName, QList<Entry>& entries) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const auto size = quint64(file.size());
    QByteArray header;
    if (!readAt(file, 0, kItsfLength, header) || !header.startsWith("ITSF")) return false;
    const qint32 version = readI32(header, 4);
    const qint32 headerLength = readI32(header, 8);
    // A version 2 header is shorter and carries no data offset; its data follows straight after
    // the directory.
    if ((version != 2 && version != 3) || headerLength < (version == 2 ? 0x58 : 0x60)) return false;
    const quint64 dirOffset = readU64(header, 0x48);
    const quint64 dirLength = readU64(header, 0x50);
    if (!fits(dirOffset, dirLength, size)) return false;
    const quint64 dataOffset = version == 3 ? readU64(header, 0x58) : dirOffset + dirLength;
    if (dataOffset > size) return false;

    if (!readDirectory(file, dirOffset, dirLength, entries)) return false;

    QHash<QByteArray, int> seen;
    for (const Entry& entry : std::as_const(entries))
        if (seen[entry.name.toLower()]++ > 0)
            return false; // lookups ignore case, so a second entry of a name is ambiguous

    quint64 uncompressedLength = 0;
    if (!checkCompression(file, dataOffset, entries, uncompressedLength)) return false;
    for (const Entry& entry : std::as_const(entries)) {
        // Section 0 objects must lie in the file after dataOffset (size - dataOffset cannot wrap,
        // since dataOffset <= size was checked); all others must lie in the uncompressed section.
        // Zero-length entries are not bounded.
        const quint64 limit = entry.space == 0 ? size - dataOffset : uncompressedLength;
        if (entry.length > 0 && !fits(entry.start, entry.length, limit)) return false;
    }
    return true;
}

} // namespace

// The deleter that closes the chmlib handle when it is reset or the archive is destroyed.
void ChmArchive::Closer::operator()(chmFile* handle) const {
    chm_close(handle);
}

ChmArchive::ChmArchive() = default;

ChmArchive::ChmArchive(const QString& fileName) {
    open(fileName);
}

ChmArchive::~ChmArchive() = default;

ChmArchive::ChmArchive(ChmArchive&& other) noexcept = default;

ChmArchive& ChmArchive::operator=(ChmArchive&& other) noexcept = default;

bool ChmArchive::open(const QString& fileName) {
    // Closing first means a failed open leaves the archive closed, not still holding the previous
    // file.
    close();
    QList<Entry> entries;
    // The checks read the file on their own, so chm_open is called only for a file that passed
    // them.
    if (fileName.isEmpty() || !checkArchive(fileName, entries)) return false;
    // chmlib takes a path in the local 8-bit encoding, which QFile::encodeName produces.
    m_handle.reset(chm_open(QFile::encodeName(fileName).constData()));
    if (!m_handle) return false;
    for (const Entry& entry : std::as_const(entries))
        m_paths.append(QString::fromUtf8(entry.name));
    // #SYSTEM is read once and kept; systemRecord, and through it locale, title, default topic and
    // the sitemap lookups, work on this copy.
    m_system = readObject("/#SYSTEM", kMaxObjectSize);
    return true;
}

void ChmArchive::close() {
    m_handle.reset();
    m_system.clear();
    m_paths.clear();
}

// Paths given from outside pass through normalizedChmPath before object, contains and the sitemap
// lookups resolve them.
QString ChmArchive::normalizedPath(const QString& path) {
    return normalizedChmPath(path);
}

QByteArray ChmArchive::object(const QString& path) const {
    return m_handle ? readObject(normalizedPath(path).toUtf8(), kMaxObjectSize) : QByteArray();
}

QByteArray ChmArchive::readObject(const QByteArray& name, quint64 maxBytes) const {
    chmUnitInfo info{};
    // Empty or too long names, unknown objects, empty objects and objects over the smaller of the
    // two limits all give an empty result, so callers cannot tell an empty object from a failed
    // read.
    if (name.isEmpty() || name.size() > CHM_MAX_PATHLEN ||
        chm_resolve_object(m_handle.get(), name.constData(), &info) != CHM_RESOLVE_SUCCESS ||
        info.length == 0 || info.length > std::min(maxBytes, kMaxObjectSize))
        return {};
    QByteArray data(qsizetype(info.length), Qt::Uninitialized);
    auto* buffer = reinterpret_cast<unsigned char*>(data.data());
    LONGUINT64 done = 0;
    // chm_retrieve_object may return fewer bytes than asked, so reading continues from `done`; a
    // zero or negative count gives an empty result rather than partial data.
    while (done < info.length) {
        const LONGINT64 read = chm_retrieve_object(m_handle.get(), &info, buffer + done, done,
                                                   LONGINT64(info.length - done));
        if (read <= 0) return {};
        done += LONGUINT64(read);
    }
    return data;
}

bool ChmArchive::contains(const QString& path) const {
    // Resolves the name without reading the object, so an empty object still counts as present.
    if (!m_handle) return false;
    const QByteArray name = normalizedPath(path).toUtf8();
    chmUnitInfo info{};
    return !name.isEmpty() && name.size() <= CHM_MAX_PATHLEN &&
           chm_resolve_object(m_handle.get(), name.constData(), &info) == CHM_RESOLVE_SUCCESS;
}

QByteArray ChmArchive::systemRecord(int code) const {
    // #SYSTEM: a 32-bit version, then records of a 16-bit code, a 16-bit length and data.
    for (qsizetype pos = 4; pos + 4 <= m_system.size();) {
        // The bytes 03 00 05 00 followed by five bytes make a record of code 3 with five bytes of
        // data. A length running past the end stops the walk, and the first record with the wanted
        // code wins.
        const int recordCode = uchar(m_system[pos]) | uchar(m_system[pos + 1]) << 8;
        const int length = uchar(m_system[pos + 2]) | uchar(m_system[pos + 3]) << 8;
        pos += 4;
        if (length > m_system.size() - pos) break;
        if (recordCode == code) return m_system.mid(pos, length);
        pos += length;
    }
    return {};
}

quint32 ChmArchive::locale() const {
    const QByteArray record = systemRecord(kSystemLocale);
    // The record's first four bytes, little-endian; 0 when the record is absent or shorter.
    return record.size() >= 4 ? readU32(record, 0) : 0;
}

QString ChmArchive::systemString(int code) const {
    QByteArray text = systemRecord(code);
    // The text stops at the first NUL and is then decoded with the archive's locale.
    const qsizetype nul = text.indexOf('\0');
    if (nul >= 0) text.truncate(nul);
    return decodeChmText(text, locale()).trimmed();
}

QString ChmArchive::firstObjectWithSuffix(const QStringList& suffixes) const {
    for (const QString& path : m_paths) {
        // Relative names and names beginning with /# or /$, as the archive's own tables such as
        // #SYSTEM and $FIftiMain do, are passed over; the first match in directory order wins.
        if (!path.startsWith(u'/') || path.startsWith(QLatin1String("/#")) ||
            path.startsWith(QLatin1String("/$")))
            continue;
        for (const QString& suffix : suffixes)
            if (path.endsWith(suffix, Qt::CaseInsensitive)) return path;
    }
    return {};
}

QString ChmArchive::title() const {
    return m_handle ? systemString(kSystemTitle) : QString();
}

QString ChmArchive::defaultTopic(const QList<TocEntry>& contents) const {
    if (!m_handle) return {};
    // Order of choice: the #SYSTEM default topic if it exists, then the first contents entry that
    // exists, then the first HTML page.
    const QString topic = normalizedPath(systemString(kSystemDefaultTopic));
    if (!topic.isEmpty() && contains(topic)) return topic;
    for (const TocEntry& entry : contents)
        if (entry.path.startsWith(u'/') && contains(entry.path)) return entry.path;
    return firstObjectWithSuffix({QStringLiteral(".html"), QStringLiteral(".htm")});
}

QString ChmArchive::sitemapText(int systemCode, const QString& suffix, qint64 maxBytes) const {
    if (!m_handle || maxBytes <= 0) return {};
    QString file = normalizedPath(systemString(systemCode));
    // When #SYSTEM names no existing file, the first object with the given ending is read instead.
    if (file.isEmpty() || !contains(file)) file = firstObjectWithSuffix({suffix});
    const QByteArray bytes = readObject(file.toUtf8(), quint64(maxBytes));
    if (bytes.isEmpty()) return {};
    // The decoder is picked from the bytes themselves (a byte order mark or a charset
    // declaration); text with a decoding error is discarded, and then decodeChmText decides with
    // the archive's locale.
    auto decoder = QStringDecoder::decoderForHtml(bytes);
    QString text;
    if (decoder.isValid()) {
        text = decoder(bytes);
        if (decoder.hasError()) text.clear();
    }
    if (text.isEmpty()) text = decodeChmText(bytes, locale());
    return text;
}

QList<ChmArchive::TocEntry> ChmArchive::tableOfContents(qint64 maxBytes) const {
    // The contents file is named by one #SYSTEM record, otherwise found by its .hhc ending;
    // keywordIndex does the same with another record and .hhk.
    return parseChmContents(sitemapText(kSystemContentsFile, QStringLiteral(".hhc"), maxBytes));
}

QList<ChmKeyword> ChmArchive::keywordIndex(qint64 maxBytes) const {
    return parseChmKeywords(sitemapText(kSystemIndexFile, QStringLiteral(".hhk"), maxBytes));
}

QList<ChmTopic> ChmArchive::topics() const {
    if (!m_handle) return {};
    // Each of the four tables is read separately, up to kMaxTableSize; a missing or oversized one
    // reaches parseChmTopics as an empty array.
    return parseChmTopics(
        readObject("/#TOPICS", kMaxTableSize), readObject("/#URLTBL", kMaxTableSize),
        readObject("/#URLSTR", kMaxTableSize), readObject("/#STRINGS", kMaxTableSize), locale());
}

ChmFullTextIndex ChmArchive::fullTextIndex() const {
    if (!m_handle) return {};
    // The search index object is read up to kMaxTableSize and decoded with the archive's locale.
    return ChmFullTextIndex(readObject("/$FIftiMain", kMaxTableSize), locale());
}

} // namespace platform
