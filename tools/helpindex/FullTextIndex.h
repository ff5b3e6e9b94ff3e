// The full-text search index of a compiled help file, its "$FIftiMain" object.
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace helpindex {

// The words of one page in reading order, as the search sees them.
struct PageWords {
    QStringList title;
    QStringList body;
};

// Builds the index: every word of every page, stored in the archive's code page, with the pages
// (page i of the list is topic i of the archive) and the places where it stands. Words that the
// code page cannot hold, or longer than 99 bytes, are left out.
QByteArray buildFullTextIndex(const QList<PageWords>& pages, const char* codePage, quint32 locale);

} // namespace helpindex
