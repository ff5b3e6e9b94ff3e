#pragma once

#include <QtGlobal>

namespace core::TextLimit {

// The most bytes a text file of each kind may hold. Real files are far smaller; one beyond its
// limit is damage (or no text file at all) and is treated as unreadable, instead of holding up
// the window while hundreds of megabytes are read and split.
inline constexpr qint64 SpreadFile = 1 << 20;   // a .spread file
inline constexpr qint64 LanguageFile = 1 << 20; // List.lng, Cards.lng
inline constexpr qint64 MeaningText = 1 << 20;  // <n>.txt and <n>r.txt of a deck or a pack
inline constexpr qint64 HelpContents = 4 << 20; // the contents list inside a help file

} // namespace core::TextLimit
