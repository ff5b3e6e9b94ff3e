#include "Restore.h"

#include "core/util/FileWriter.h"
#include "core/util/ProgramFolders.h"
#include "core/util/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace core {
namespace {

// An archive file within the limits: what it unpacks to, and room for its own records.
constexpr qint64 ArchiveFileLimit = ArchiveUnpackedLimit + (16LL << 20);

bool languageIsHere(const ProgramFolders& folders, const QString& language) {
    for (const QString& folder : folders.langsFolders())
        if (QFileInfo(folder + u'/' + language).isDir()) return true;
    return false;
}

// The file the program reads now under the same name: the per-user one, else the shipped one.
QString fileHereFor(const ProgramFolders& folders, const QString& name) {
    const QString own = folders.writeDir() + u'/' + name;
    if (QFileInfo::exists(own)) return own;
    const QString shipped = folders.tarotDir() + u'/' + name;
    return QFileInfo::exists(shipped) ? shipped : QString();
}

RestoreItem::Status statusOf(const UserFile& file, const QByteArray& bytes,
                             const ProgramFolders& folders) {
    const QStringList parts = file.archiveName.split(u'/');
    if (file.kind == UserFileKind::DeckMeaning && !folders.hasDeck(parts[1]))
        return RestoreItem::Status::NoDeck;
    if (file.kind == UserFileKind::PackMeaning && !languageIsHere(folders, parts[1]))
        return RestoreItem::Status::NoLanguage;
    const QString here = fileHereFor(folders, file.archiveName);
    if (!here.isEmpty()) {
        const auto current = readFileBytes(here, userFileLimit(file.kind));
        if (current && *current == bytes) return RestoreItem::Status::Same;
    }
    return QFileInfo::exists(file.path) ? RestoreItem::Status::Replaces : RestoreItem::Status::New;
}

RestorePlan refused(ArchiveRefusal refusal, const QString& name = {}) {
    RestorePlan plan;
    plan.verdict = {refusal, name};
    return plan;
}

} // namespace

int RestorePlan::count(RestoreItem::Status status) const {
    int n = 0;
    for (const RestoreItem& item : items)
        if (item.status == status) ++n;
    return n;
}

std::optional<QByteArray> RestorePlan::settings() const {
    for (const RestoreItem& item : items)
        if (item.status == RestoreItem::Status::Settings) return item.bytes;
    return std::nullopt;
}

RestorePlan planRestore(const QString& archive, const ProgramFolders& folders,
                        const QByteArray& currentSettings) {
    // Only a regular file is read (a pipe or a device would hold the program up), and no larger
    // than an archive within the limits can be.
    const QFileInfo info(archive);
    if (info.isFile() && info.size() > ArchiveFileLimit) return refused(ArchiveRefusal::TooBig);
    const Result<QByteArray> bytes = readFileBytes(archive, ArchiveFileLimit);
    if (!bytes) return refused(ArchiveRefusal::NotZip);
    return planRestoreFromBytes(*bytes, folders, currentSettings);
}

RestorePlan planRestoreFromBytes(QByteArray archive, const ProgramFolders& folders,
                                 const QByteArray& currentSettings) {
    platform::ZipReader zip;
    if (!zip.open(std::move(archive))) return refused(ArchiveRefusal::NotZip);
    const QList<platform::ZipEntry>& entries = zip.entries();
    if (const ArchiveVerdict verdict = checkArchiveListing(entries); verdict.refused()) {
        RestorePlan plan;
        plan.verdict = verdict;
        return plan;
    }

    RestorePlan plan;
    for (int i = 0; i < entries.size(); ++i) {
        const platform::ZipEntry& entry = entries[i];
        if (entry.kind == platform::ZipEntry::Kind::Folder) continue;
        RestoreItem item;
        item.name = entry.name;
        item.modified = entry.modified;
        const auto file = userFileForArchiveName(entry.name, folders);
        if (!file) {
            plan.items.append(item);
            continue;
        }
        item.file = *file;
        if (entry.size > userFileLimit(file->kind)) {
            item.status = RestoreItem::Status::TooLarge;
            plan.items.append(item);
            continue;
        }
        // Every file to restore is unpacked (and its checksum checked) before anything is
        // written: a damaged entry refuses the whole archive.
        auto bytes = zip.read(i);
        if (!bytes) return refused(ArchiveRefusal::EntryDamaged, entry.name);
        item.bytes = std::move(*bytes);
        item.status = file->kind == UserFileKind::Settings
                          ? (item.bytes == currentSettings ? RestoreItem::Status::Same
                                                           : RestoreItem::Status::Settings)
                          : statusOf(*file, item.bytes, folders);
        if (item.status != RestoreItem::Status::New &&
            item.status != RestoreItem::Status::Replaces &&
            item.status != RestoreItem::Status::Settings)
            item.bytes.clear();
        plan.items.append(std::move(item));
    }
    return plan;
}

RestoreOutcome applyRestore(const RestorePlan& plan, bool replaceDiffering) {
    RestoreOutcome outcome;
    if (plan.verdict.refused()) return outcome;
    for (const RestoreItem& item : plan.items) {
        const bool write = item.status == RestoreItem::Status::New ||
                           (replaceDiffering && item.status == RestoreItem::Status::Replaces);
        if (!write) continue;
        const QString& path = item.file.path;
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
            outcome.failedPath = path;
            return outcome;
        }
        if (const WriteOutcome written = writeWholeFile(path, item.bytes); !written) {
            outcome.failedPath = path;
            outcome.reason = written.reason();
            return outcome;
        }
        if (item.modified.isValid()) {
            QFile written(path);
            if (written.open(QIODevice::ReadWrite))
                written.setFileTime(item.modified, QFileDevice::FileModificationTime);
        }
        ++outcome.written;
    }
    return outcome;
}

} // namespace core
