#pragma once

#include "core/journal/JournalEntry.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace core {

// What the journal knows of the reading files: one entry per file, keyed by its path, size and
// time. A second look reads only the files that changed since the first.
using JournalCache = QHash<QString, JournalEntry>;

// The result of looking through the folders.
struct JournalScan {
    QList<JournalEntry> entries; // newest first
    int readAnew = 0;            // files read because the cache did not know them as they are
    bool changed = false;        // the entries differ from the cache's
};

// Every reading file (".reading", any letter case) in the folders and their sub-folders, newest
// first; a file the cache knows with the same size and time is taken from it, any other is read.
// Links to folders are not followed. Runs on any thread.
JournalScan scanJournal(const QStringList& folders, const JournalCache& cache);

// The cache kept between runs. Its bytes, and the cache they hold; nothing when the bytes are
// damaged or from another version, so that such a cache only costs a fresh reading.
QByteArray journalCacheBytes(const QList<JournalEntry>& entries);
std::optional<JournalCache> journalCacheFromBytes(const QByteArray& bytes);

// Where the cache of the readings in `folders` is kept: in the per-user cache folder, under a
// name of its own for every set of folders, so that two copies of the program never share one.
QString journalCacheFile(const QStringList& folders);

// The cache file, read and written: a missing or damaged file reads as an empty cache; false when
// the file could not be written.
JournalCache loadJournalCache(const QString& file);
bool saveJournalCache(const QString& file, const QList<JournalEntry>& entries);

} // namespace core
