#pragma once

#include <QList>
#include <QString>

namespace platform {

// One line of a help file's table of contents.
struct ChmTocEntry {
    QString title;
    QString path; // archive path with its "#fragment" kept, an outside address, or empty
    int depth = 0;
};

// Reads the table of contents of a help file (its .hhc sitemap: nested <UL> lists whose
// <OBJECT type="text/sitemap"> items carry "Name" and "Local" parameters) from its decoded
// text. Anything else is skipped; no text makes it fail.
QList<ChmTocEntry> parseChmContents(const QString& text);

// "/a/b.html" for "a\b.html#x" or "ms-its:file.chm::/a/b.html": the form in which the archive
// looks objects up; empty for an empty path.
QString normalizedChmPath(const QString& path);

} // namespace platform
