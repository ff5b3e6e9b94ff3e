#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace platform {

// One entry of a ZIP archive as its central directory describes it. Nothing here has been
// unpacked yet: the sizes are what the archive claims.
struct ZipEntry {
    enum class Kind { File, Folder, Link, Special };
    QString name; // as stored, with "/" between folders
    Kind kind = Kind::File;
    qint64 size = 0;           // unpacked
    qint64 compressedSize = 0; // as stored
    QDateTime modified;        // invalid when the archive gives none
    bool readable = true;      // not encrypted, and packed in a way the library unpacks
};

// Reading a ZIP archive held in memory, through libzip. The archive's bytes are read by the
// caller (from a file of a size it allows), so the library never waits on a device or a pipe.
class ZipReader {
public:
    ZipReader();
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // Opens the archive; false when the bytes are not a sound ZIP archive (truncated, damaged,
    // not a ZIP at all). The bytes are kept for as long as the reader lives.
    bool open(QByteArray bytes);
    // Why open() or read() failed, in the library's words.
    const QString& error() const { return error_; }

    const QList<ZipEntry>& entries() const { return entries_; }
    // The unpacked bytes of entry `index`; nothing when they cannot be unpacked, do not match
    // the entry's checksum, or come to more than the entry's claimed size.
    std::optional<QByteArray> read(int index);

private:
    QByteArray bytes_; // outlives the library's handle, which reads from it
    struct Handle;
    std::unique_ptr<Handle> handle_;
    QList<ZipEntry> entries_;
    QString error_;
};

// Making a ZIP archive in memory, through libzip: files are added with their modification times
// and compressed; finish() gives the archive's bytes, for the caller to write whole.
class ZipWriter {
public:
    ZipWriter();
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Adds a file under `name` ("Saved/reading.reading"); false when the library refuses it.
    bool add(const QString& name, QByteArray bytes, const QDateTime& modified);
    // The archive; nothing when it could not be made. The writer cannot be used afterwards.
    std::optional<QByteArray> finish();
    const QString& error() const { return error_; }

private:
    QList<QByteArray> kept_; // the files' bytes, alive until the archive is made
    struct Handle;
    std::unique_ptr<Handle> handle_;
    QString error_;
};

} // namespace platform
