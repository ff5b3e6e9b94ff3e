#pragma once

#include <QString>
#include <QStringList>

namespace core {

// Meaning texts come with decks from anywhere. A text may carry its own formatting markup, but a
// report page only ever holds the harmless kind: the tags b, i, u, em, strong, br, p, font and
// span, with a few plain attributes (a font's colour, size and face; a span's or paragraph's
// style without functions; a paragraph's alignment). Every other tag, attribute, comment or
// script is shown as the text it is.

// Whether the text carries markup of its own: one of the tags above, or a character reference
// such as "&eacute;".
bool carriesMarkup(const QString& text);

// The text with its harmless markup kept and everything else escaped; tags left open are closed
// at the end, closing tags that close nothing are dropped.
QString harmlessMarkup(const QString& text);

// The paragraphs of a plain text: blocks of lines parted by empty lines, each block's lines
// joined by "\n". The keyword line at the top of a meaning is a block of its own.
QStringList textParagraphs(const QString& text);

// A meaning text for a page: its own harmless markup as it stands, or a plain text escaped with
// each paragraph in <p> and its lines parted by <br>.
QString meaningHtml(const QString& text);

// A meaning text as plain paragraphs (for the Writer document): a text with markup is read as
// the page would show it.
QStringList meaningParagraphs(const QString& text);

} // namespace core
