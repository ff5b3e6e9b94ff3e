#include "Backup.h"

#include "core/backup/ArchiveCheck.h"
#include "core/util/FileWriter.h"
#include "core/util/TextFiles.h"
#include "platform/ZipArchive.h"

#include <QFileInfo>

namespace core {

UserDataSummary summarize(const QList<UserFile>& files) {
    UserDataSummary s;
    for (const UserFile& f : files) {
        switch (f.kind) {
        case UserFileKind::Reading:
            ++s.readings;
            break;
        case UserFileKind::Spread:
            ++s.spreads;
            break;
        case UserFileKind::DeckMeaning:
        case UserFileKind::PackMeaning:
            ++s.meanings;
            break;
        case UserFileKind::Settings:
            break;
        }
    }
    return s;
}

BackupOutcome writeBackup(const QString& archive, const QList<UserFile>& files,
                          const QByteArray& settings, const QDateTime& now) {
    using Result = BackupOutcome::Result;
    // An archive that could not be restored is not made: the same limit holds for both.
    qint64 total = settings.size();
    for (const UserFile& f : files)
        total += QFileInfo(f.path).size();
    if (total > ArchiveUnpackedLimit) return {Result::TooLarge, {}, {}, {}};

    platform::ZipWriter zip;
    for (const UserFile& f : files) {
        // Kept as they are, whatever their size: the restore judges them.
        const auto bytes = readFileBytes(f.path, ArchiveUnpackedLimit);
        if (!bytes) return {Result::CannotRead, f.path, {}, bytes.failure()};
        if (!zip.add(f.archiveName, *bytes, QFileInfo(f.path).lastModified()))
            return {Result::CannotWrite, archive, zip.error(), {}};
    }
    if (!zip.add(settingsArchiveName(), settings, now))
        return {Result::CannotWrite, archive, zip.error(), {}};
    const auto bytes = zip.finish();
    if (!bytes) return {Result::CannotWrite, archive, zip.error(), {}};
    // Written whole or not at all: an archive of the same name stays until this one is complete.
    if (const WriteOutcome written = writeWholeFile(archive, *bytes); !written)
        return {Result::CannotWrite, archive, written.reason(), {}};
    return {};
}

} // namespace core
