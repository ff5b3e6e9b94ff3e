#pragma once

#include <QPixmap>

namespace ui {

// The two card backs carried inside the program: 115 x 196 for the pile and face-down spread
// cards, 58 x 98 for the cards of the row. The row's back is decoded when a row is first laid:
// the table at start shows only the piles.
class CardBacks {
public:
    QPixmap large;
    const QPixmap& small();
    static CardBacks load();

private:
    QPixmap small_;
};

} // namespace ui
