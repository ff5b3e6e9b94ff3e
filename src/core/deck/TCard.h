#pragma once

#include <QRect>

namespace core {

// One card lying in a slot of the fanned row on the table.
struct TCard {
    static constexpr int Width = 58;
    static constexpr int Height = 98;
    static constexpr int OffTable = -100;

    qint32 number = 0;         // card number in this slot
    qint32 x = 0;              // left edge on the table's client area
    qint32 y = 0;              // top edge
    qint32 numberinspread = 0; // spread position the card was laid into
    bool reversed = false;

    // Whether the point lies on the card.
    bool hit(int x1, int y1) const {
        return x <= x1 && x1 < x + Width && y <= y1 && y1 < y + Height;
    }
    bool isPainted() const { return x > 0 && y > 0; }
    // Where the card lies face down on the table (the small card back); empty when off it.
    QRect place() const { return isPainted() ? QRect(x, y, Width, Height) : QRect(); }
};

} // namespace core
