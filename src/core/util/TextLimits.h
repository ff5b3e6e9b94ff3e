#pragma once

#include <QtGlobal>

namespace core::TextLimit {

// The most bytes a text file of each kind may hold. Real files are far smaller; one beyond its
// limit is damage (or no text file at all) and is treated as unreadable, instead of holding up
// the window while hundreds of megabytes are read and split.
inline constexpr qint64 SpreadFile = 1 << 20;   // a .spread file
inline constexpr qint64 LanguageFile = 1 << 20; // List.lng, Cards.lng
inline constexpr qint64 HelpContents = 4 << 20; // the contents list inside a help file
// A meaning text (<n>.txt and <n>r.txt of a deck or a pack) and a reading's comment, as written
// (byte order mark, CR LF after every line): some thirty pages, where real ones take one. The
// boxes that edit them hold no more, so whatever is saved opens again.
inline constexpr qint64 MeaningText = 64 << 10;
inline constexpr qint64 CommentText = 64 << 10;
// A reading file: its comment and the rest, which never comes near 8 KB (a few lines per card).
inline constexpr qint64 ReadingFile = CommentText + (8 << 10);

} // namespace core::TextLimit
