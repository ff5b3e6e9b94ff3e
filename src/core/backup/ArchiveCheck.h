#pragma once

#include "platform/ZipArchive.h"

#include <QList>
#include <QString>

namespace core {

// The most an archive may unpack to, and the most entries it may hold. The user's own data is
// far smaller; an archive beyond either is refused whole before anything is unpacked.
inline constexpr qint64 ArchiveUnpackedLimit = 100LL * 1024 * 1024;
inline constexpr int ArchiveEntryLimit = 100'000;

// Why an archive is refused whole.
enum class ArchiveRefusal {
    None,
    NotZip,       // not a ZIP archive, or a damaged or truncated one
    Outside,      // a name that is absolute, holds "..", a drive or a backslash
    Link,         // a link or a special file
    TooBig,       // more than ArchiveUnpackedLimit unpacked
    TooMany,      // more than ArchiveEntryLimit entries
    EntryDamaged, // an entry that is encrypted, packed in an unknown way, or fails to unpack
    Duplicate,    // a name twice
};

struct ArchiveVerdict {
    ArchiveRefusal refusal = ArchiveRefusal::None;
    QString name; // the entry the refusal is about, when there is one
    bool refused() const { return refusal != ArchiveRefusal::None; }
    bool operator==(const ArchiveVerdict&) const = default;
};

// Checks an archive's listing (names, kinds, sizes) before anything of it is unpacked.
ArchiveVerdict checkArchiveListing(const QList<platform::ZipEntry>& entries);

} // namespace core
