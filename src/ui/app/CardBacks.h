#pragma once

#include <QImage>
#include <QPixmap>

#include <future>
#include <utility>

namespace ui {

// The two card backs carried inside the program: 115 x 196 for the pile and face-down spread
// cards, 58 x 98 for the cards of the row.
struct CardBacks {
    QPixmap large;
    QPixmap small;

    // Decodes the two backs on a thread of their own while the window is being built; take()
    // waits for them and makes the pixmaps, which belong to the GUI thread.
    class Loading {
    public:
        Loading();
        CardBacks take();

    private:
        std::future<std::pair<QImage, QImage>> decoded_;
    };
};

} // namespace ui
