#pragma once

#include "platform/ChmContents.h"
#include "platform/ChmFullTextIndex.h"
#include "platform/ChmTopics.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

struct chmFile;

namespace platform {

// Read-only access to a compiled HTML Help file (.chm) through chmlib.
//
// Before chmlib sees a file, open() checks the archive's headers, its directory and its
// compression tables against each other and against the file's size, so a truncated or
// damaged file is refused instead of being handed to a library that trusts those numbers.
// Object paths are archive paths such as "/index.html"; a missing leading slash is added,
// backslashes count as slashes, and a "#fragment" or "?query" is ignored.
class ChmArchive {
public:
    using TocEntry = ChmTocEntry;

    ChmArchive();
    explicit ChmArchive(const QString& fileName);
    ~ChmArchive();
    ChmArchive(ChmArchive&& other) noexcept;
    ChmArchive& operator=(ChmArchive&& other) noexcept;
    ChmArchive(const ChmArchive&) = delete;
    ChmArchive& operator=(const ChmArchive&) = delete;

    // Opens the file, closing any archive opened before; false when it cannot be read or
    // is not a sound CHM archive.
    bool open(const QString& fileName);
    void close();
    bool isOpen() const { return m_handle != nullptr; }

    // The object's bytes; empty when the archive is closed, the object is missing, or it
    // cannot be read in full.
    QByteArray object(const QString& path) const;
    bool contains(const QString& path) const;

    // The title given by the project, or empty.
    QString title() const;
    // The page shown first: the project's default topic when the archive holds it, else the
    // first page of `contents` (its table of contents), else the first page in the archive;
    // empty when there is none.
    QString defaultTopic(const QList<TocEntry>& contents) const;
    // The table of contents in reading order, parsed from the archive's .hhc file; empty when
    // that file is larger than `maxBytes` (it is then not read).
    QList<TocEntry> tableOfContents(qint64 maxBytes) const;
    // The keyword index, parsed from the archive's .hhk file, under the same limit.
    QList<ChmKeyword> keywordIndex(qint64 maxBytes) const;
    // The pages the compiler recorded, in the order the search index counts them.
    QList<ChmTopic> topics() const;
    // The full-text search index; not valid when the archive has none.
    ChmFullTextIndex fullTextIndex() const;

    // "/a/b.html" for "a\b.html#x", the form in which object() looks paths up.
    static QString normalizedPath(const QString& path);

private:
    struct Closer {
        void operator()(chmFile* handle) const;
    };

    QByteArray readObject(const QByteArray& name, quint64 maxBytes) const;
    QByteArray systemRecord(int code) const;
    quint32 locale() const;
    QString systemString(int code) const;
    QString firstObjectWithSuffix(const QStringList& suffixes) const;
    // The decoded text of the sitemap that #SYSTEM record `systemCode` names, or else of the
    // first object with `suffix`.
    QString sitemapText(int systemCode, const QString& suffix, qint64 maxBytes) const;

    std::unique_ptr<chmFile, Closer> m_handle;
    QByteArray m_system; // the #SYSTEM object, read once at open
    QStringList m_paths; // every object, in directory order
};

} // namespace platform
