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

// One entry of a help file's keyword index: a keyword (a sub-keyword when `depth` > 0) and the
// pages it leads to, each with the title the index gives it (often none).
struct ChmKeyword {
    QString keyword;
    QList<ChmTocEntry> pages;
    int depth = 0;
};

// Reads the table of contents of a help file (its .hhc sitemap: nested <UL> lists whose
// <OBJECT type="text/sitemap"> items carry "Name" and "Local" parameters) from its decoded
// text. Anything else is skipped; no text makes it fail.
QList<ChmTocEntry> parseChmContents(const QString& text);

// Reads the keyword index of a help file (its .hhk sitemap, in the form of the contents) from its
// decoded text: an item's first "Name" is the keyword, its "Local" parameters the pages, and a
// further "Name" before a "Local" that page's title.
QList<ChmKeyword> parseChmKeywords(const QString& text);

// "/a/b.html" for "a\b.html#x" or "ms-its:file.chm::/a/b.html": the form in which the archive
// looks objects up; empty for an empty path.
QString normalizedChmPath(const QString& path);

} // namespace platform
