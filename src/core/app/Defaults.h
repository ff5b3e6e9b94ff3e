#pragma once

#include <QtGlobal>

// The values the program starts from when the settings hold none.
namespace core::defaults {

// The table's colour: dark green, 0x00BBGGRR = 0x115511.
constexpr qint32 TableColor = 1135889;
// Label4's grey on a bluish table, and its own navy (0x800000 in 00BBGGRR form).
constexpr qint32 IndicatorGrey = 7829367;
constexpr qint32 IndicatorNavy = 0x800000;

// A card picture at a spread position.
constexpr int ShowCardWidth = 87;
constexpr int ShowCardHeight = 148;

// The card meaning window: its text box, and its own and its picture's size by screen width.
constexpr int MemoWidth = 229;
constexpr int MemoHeight = 248;
constexpr int NarrowScreenBelow = 1024;
struct EnlargedSizes {
    int bigformwidth, bigformheight, bigcardwidth, bigcardheight;
};
constexpr EnlargedSizes Enlarged{740, 740, 400, 600};
constexpr EnlargedSizes EnlargedNarrow{640, 540, 270, 400};
constexpr EnlargedSizes enlargedSizes(int screenWidth) {
    return screenWidth < NarrowScreenBelow ? EnlargedNarrow : Enlarged;
}
// The outer sizes of the meaning window include its frame: this much of the width and of the
// height is left for the border and the caption bar, the rest is the window's inside.
constexpr int FrameWidth = 16;
constexpr int FrameHeight = 38;

// The deck a first start uses.
constexpr const char* DeckName = "Velloran";

} // namespace core::defaults
