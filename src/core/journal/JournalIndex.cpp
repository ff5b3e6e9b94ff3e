/*
 * Keeps the journal's list of reading files current and stores it between runs. scanJournal walks
 * the folders and reuses a cached entry when a file's size and time are unchanged; any other file
 * is read anew. The result is sorted newest first and is what saveJournalCache writes. The cache
 * file is a Qt data stream: a magic number, a version, a count, then one record per entry. put
 * writes each record and take reads it back, checking each value's range so that a damaged file is
 * rejected whole.
 */
#include "JournalIndex.h"

#include "core/deck/CardNumbers.h"
#include "core/util/FileWriter.h"
#include "core/util/TextFiles.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDirIterator>
#include <QIODevice>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>

namespace core {
namespace {

constexpr quint32 CacheMagic = 0x514a4958; // "QJIX"
// Raised whenever what a reading file gives the journal changes, so an older cache is read anew.
constexpr quint32 CacheVersion = 2;
// A header count above this is rejected before any record is read.
constexpr quint32 MostCachedEntries = 1'000'000;
// 256 << 20 is 256 MiB. A larger file gives an empty cache.
constexpr qint64 CacheFileLimit = 256 << 20;

// Equal times are ordered by path, so the order does not depend on the order the folders were
// walked.
bool newestFirst(const JournalEntry& a, const JournalEntry& b) {
    if (a.modified != b.modified) return a.modified > b.modified;
    return a.path < b.path;
}

void put(QDataStream& out, const JournalEntry& e) {
    // Failure fields are written with placeholder values even for a readable entry, so every
    // record has one layout. take restores the failure only when the flag is set.
    out << e.path << e.size << e.modified << bool(e.failure)
        << quint8(e.failure ? e.failure->kind : Failure::Kind::Damaged)
        << qint32(e.failure ? e.failure->line : 0) << (e.failure ? e.failure->detail : QString())
        << e.spread << e.deck << qint32(e.cardsInPlay) << e.thalmerStyle << e.strength11
        << quint8(e.positions.size());
    for (const ReadingCard& card : e.positions)
        out << quint8(card.number) << card.reversed;
    out << e.comment;
}

bool take(QDataStream& in, JournalEntry& e) {
    bool failed = false;
    quint8 kind = 0;
    qint32 line = 0;
    QString detail;
    qint32 cards = 0;
    quint8 positions = 0;
    in >> e.path >> e.size >> e.modified >> failed >> kind >> line >> detail >> e.spread >>
        e.deck >> cards >> e.thalmerStyle >> e.strength11 >> positions;
    // Anything put could not have written rejects the record: a kind past NotWritten, a card count
    // outside 0 to MaxCards, or more positions than cards.
    if (in.status() != QDataStream::Ok || kind > quint8(Failure::Kind::NotWritten) || cards < 0 ||
        cards > MaxCards || positions > MaxCards)
        return false;
    if (failed) e.failure = Failure{Failure::Kind(kind), QString(), detail, line};
    e.cardsInPlay = cards;
    for (int i = 0; i < positions; ++i) {
        quint8 number = 0;
        bool reversed = false;
        in >> number >> reversed;
        if (number >= MaxCards) return false;
        e.positions.append({number, reversed});
    }
    in >> e.comment;
    return in.status() == QDataStream::Ok;
}

} // namespace

JournalScan scanJournal(const QStringList& folders, const JournalCache& cache) {
    JournalScan scan;
    QSet<QString> seen;
    for (const QString& folder : folders) {
        QDirIterator it(folder, {QStringLiteral("*.reading")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            const QString path = info.absoluteFilePath();
            // Overlapping folders, one inside another, reach the same file twice. The absolute
            // path keeps it once.
            if (seen.contains(path)) continue;
            seen.insert(path);
            const qint64 size = info.size();
            const qint64 modified = info.lastModified().toMSecsSinceEpoch();
            const auto known = cache.constFind(path);
            if (known != cache.constEnd() && known->size == size && known->modified == modified) {
                scan.entries.append(*known);
                continue;
            }
            scan.entries.append(readJournalEntry(path, size, modified));
            ++scan.readAnew;
        }
    }
    std::sort(scan.entries.begin(), scan.entries.end(), newestFirst);
    // A deleted file shrinks the list without a read. With 10 cached and 9 found, readAnew is 0,
    // but the sizes differ, so changed is true.
    scan.changed = scan.readAnew > 0 || scan.entries.size() != cache.size();
    return scan;
}

QByteArray journalCacheBytes(const QList<JournalEntry>& entries) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // A fixed stream version makes the writer and the reader agree on the encoding.
    out.setVersion(QDataStream::Qt_6_4);
    out << CacheMagic << CacheVersion << quint32(entries.size());
    for (const JournalEntry& e : entries)
        put(out, e);
    return bytes;
}

std::optional<JournalCache> journalCacheFromBytes(const QByteArray& bytes) {
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0, version = 0, count = 0;
    in >> magic >> version >> count;
    if (in.status() != QDataStream::Ok || magic != CacheMagic || version != CacheVersion ||
        count > MostCachedEntries)
        return std::nullopt;
    JournalCache cache;
    for (quint32 i = 0; i < count; ++i) {
        JournalEntry e;
        if (!take(in, e)) return std::nullopt;
        cache.insert(e.path, std::move(e));
    }
    // Bytes left over mean the count and the records disagree, so the whole cache is dropped.
    if (!in.atEnd()) return std::nullopt;
    return cache;
}

QString journalCacheFile(const QStringList& folders) {
    // The name is made from a SHA-1 of the folder list joined by line breaks, keeping the first 16
    // hex digits. The same folders in another order give another file.
    const QByteArray key =
        QCryptographicHash::hash(folders.join(u'\n').toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/quorvane/journal-") + QString::fromLatin1(key.left(16)) +
           QStringLiteral(".idx");
}

JournalCache loadJournalCache(const QString& file) {
    if (!QFileInfo::exists(file)) return {}; // the first look: nothing to tell
    const auto bytes = readFileBytes(file, CacheFileLimit);
    if (!bytes) return {};
    // Damaged bytes give an empty cache, so the next scan reads every file anew.
    return journalCacheFromBytes(*bytes).value_or(JournalCache());
}

bool saveJournalCache(const QString& file, const QList<JournalEntry>& entries) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    return bool(writeWholeFile(file, journalCacheBytes(entries)));
}

} // namespace core
