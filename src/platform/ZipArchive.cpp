#include "ZipArchive.h"

#include <zip.h>

#include <limits>
#include <utility>

namespace platform {
namespace {

// The kinds of file a Unix archiver records in the high half of the external attributes.
constexpr zip_uint32_t TypeMask = 0170000;
constexpr zip_uint32_t TypeFile = 0100000;
constexpr zip_uint32_t TypeFolder = 0040000;
constexpr zip_uint32_t TypeLink = 0120000;
constexpr zip_uint32_t DosFolder = 0x10;
constexpr zip_uint32_t PlainFileMode = 0100644;

qint64 clampedSize(zip_uint64_t size) {
    constexpr auto most = zip_uint64_t(std::numeric_limits<qint64>::max());
    return qint64(size > most ? most : size);
}

QString errorText(zip_error_t* error) {
    return QString::fromUtf8(zip_error_strerror(error));
}

ZipEntry::Kind kindOf(zip_t* archive, zip_uint64_t index, const QString& name) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    const bool named = name.endsWith(u'/');
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0) {
        if (system == ZIP_OPSYS_UNIX) {
            const zip_uint32_t type = (attributes >> 16) & TypeMask;
            if (type == TypeLink) return ZipEntry::Kind::Link;
            if (type == TypeFolder) return ZipEntry::Kind::Folder;
            // No type at all is what many archivers write for a plain file.
            if (type != TypeFile && type != 0) return ZipEntry::Kind::Special;
        } else if (attributes & DosFolder) {
            return ZipEntry::Kind::Folder;
        }
    }
    return named ? ZipEntry::Kind::Folder : ZipEntry::Kind::File;
}

} // namespace

struct ZipReader::Handle {
    zip_t* archive = nullptr;
    ~Handle() {
        if (archive) zip_discard(archive);
    }
};

ZipReader::ZipReader() = default;
ZipReader::~ZipReader() = default;

bool ZipReader::open(QByteArray bytes) {
    handle_.reset();
    entries_.clear();
    error_.clear();
    bytes_ = std::move(bytes);
    // The library takes an empty file for an empty archive; an archive always has its end record.
    if (bytes_.isEmpty()) {
        error_ = QStringLiteral("Not a zip archive");
        return false;
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(bytes_.constData(), zip_uint64_t(bytes_.size()), 0, &error);
    if (!source) {
        error_ = errorText(&error);
        zip_error_fini(&error);
        return false;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        zip_source_free(source);
        error_ = errorText(&error);
        zip_error_fini(&error);
        return false;
    }
    zip_error_fini(&error);
    handle_ = std::make_unique<Handle>();
    handle_->archive = archive;

    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0 || !stat.name) {
            error_ = QString::fromUtf8(zip_strerror(archive));
            handle_.reset();
            entries_.clear();
            return false;
        }
        ZipEntry entry;
        entry.name = QString::fromUtf8(stat.name);
        entry.kind = kindOf(archive, zip_uint64_t(i), entry.name);
        if (stat.valid & ZIP_STAT_SIZE) entry.size = clampedSize(stat.size);
        if (stat.valid & ZIP_STAT_COMP_SIZE) entry.compressedSize = clampedSize(stat.comp_size);
        if (stat.valid & ZIP_STAT_MTIME) entry.modified = QDateTime::fromSecsSinceEpoch(stat.mtime);
        const bool encrypted =
            (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
        const bool unpackable = !(stat.valid & ZIP_STAT_COMP_METHOD) ||
                                zip_compression_method_supported(stat.comp_method, 0);
        entry.readable = !encrypted && unpackable;
        entries_.append(entry);
    }
    return true;
}

std::optional<QByteArray> ZipReader::read(int index) {
    if (!handle_ || index < 0 || index >= entries_.size()) return std::nullopt;
    const ZipEntry& entry = entries_[index];
    if (!entry.readable) return std::nullopt;
    zip_file_t* file = zip_fopen_index(handle_->archive, zip_uint64_t(index), 0);
    if (!file) {
        error_ = QString::fromUtf8(zip_strerror(handle_->archive));
        return std::nullopt;
    }
    QByteArray out;
    out.reserve(entry.size);
    char chunk[64 * 1024];
    bool sound = true;
    for (;;) {
        const zip_int64_t n = zip_fread(file, chunk, sizeof chunk);
        if (n < 0) {
            error_ = QString::fromUtf8(zip_file_strerror(file));
            sound = false;
            break;
        }
        if (n == 0) break;
        // Never more than the archive claimed: a lying entry is not followed further.
        if (out.size() + n > entry.size) {
            sound = false;
            break;
        }
        out.append(chunk, qsizetype(n));
    }
    zip_fclose(file);
    if (!sound || out.size() != entry.size) return std::nullopt;
    return out;
}

struct ZipWriter::Handle {
    zip_source_t* target = nullptr; // where the archive is made; kept past zip_close
    zip_t* archive = nullptr;
    ~Handle() {
        if (archive) zip_discard(archive);
        if (target) zip_source_free(target);
    }
};

ZipWriter::ZipWriter() : handle_(std::make_unique<Handle>()) {
    zip_error_t error;
    zip_error_init(&error);
    handle_->target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (handle_->target) {
        zip_source_keep(handle_->target);
        handle_->archive = zip_open_from_source(handle_->target, ZIP_TRUNCATE, &error);
    }
    if (!handle_->archive) error_ = errorText(&error);
    zip_error_fini(&error);
}

ZipWriter::~ZipWriter() = default;

bool ZipWriter::add(const QString& name, QByteArray bytes, const QDateTime& modified) {
    if (!handle_ || !handle_->archive) return false;
    zip_t* archive = handle_->archive;
    kept_.append(std::move(bytes));
    const QByteArray& data = kept_.last();
    zip_source_t* source =
        zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
    if (!source) {
        error_ = QString::fromUtf8(zip_strerror(archive));
        return false;
    }
    const zip_int64_t index =
        zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        error_ = QString::fromUtf8(zip_strerror(archive));
        return false;
    }
    const auto at = zip_uint64_t(index);
    zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX, PlainFileMode << 16);
    if (modified.isValid()) zip_file_set_mtime(archive, at, time_t(modified.toSecsSinceEpoch()), 0);
    return true;
}

std::optional<QByteArray> ZipWriter::finish() {
    if (!handle_ || !handle_->archive) return std::nullopt;
    zip_t* archive = std::exchange(handle_->archive, nullptr);
    if (zip_close(archive) != 0) {
        error_ = QString::fromUtf8(zip_strerror(archive));
        zip_discard(archive);
        return std::nullopt;
    }
    zip_source_t* target = handle_->target;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(target, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        zip_source_open(target) != 0) {
        error_ = errorText(zip_source_error(target));
        return std::nullopt;
    }
    QByteArray out(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t n = zip_source_read(target, out.data(), stat.size);
    zip_source_close(target);
    kept_.clear();
    handle_.reset();
    if (n != zip_int64_t(stat.size)) return std::nullopt;
    return out;
}

} // namespace platform
