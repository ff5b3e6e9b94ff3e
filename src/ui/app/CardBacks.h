#pragma once

#include <QPixmap>

namespace ui {

// The two card backs carried inside the program: 115 x 196 for the pile and face-down spread
// cards, carried as its pixels so that the first paint decodes nothing, and 58 x 98 for the
// cards of the row, decoded when a row is first laid: the table at start shows only the piles.
class CardBacks {
public:
    QPixmap large;
    const QPixmap& small();
    static CardBacks load();
    // A back carried as its pixels: width and height (32 bits each), then the rows of 32-bit
    // pixels as this machine lays them out. Null when the bytes are not a whole picture.
    static QPixmap fromPixels(const QByteArray& bytes);

private:
    QPixmap small_;
};

} // namespace ui
