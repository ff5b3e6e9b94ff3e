#pragma once

#include <QPixmap>

namespace ui {

// The two card backs carried inside the program: 115 x 196 for the pile and face-down spread
// cards, 58 x 98 for the cards of the row.
struct CardBacks {
    QPixmap large;
    QPixmap small;
    static CardBacks load();
};

} // namespace ui
