#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QRegion>

#include <vector>

namespace ui {

// The table as the program state has it, between animations: its colour and the pictures lying
// on it, drawn in order, so a later one lies over an earlier one.
struct TableScene {
    struct Picture {
        QPixmap pixmap; // its top-left part of the place's size is drawn
        QRect place;    // empty: a place for a picture that lies nowhere now (a card taken away)

        bool operator==(const Picture& other) const {
            return place == other.place && pixmap.cacheKey() == other.pixmap.cacheKey();
        }
    };

    QColor colour;
    std::vector<Picture> pictures;
};

// The parts of the table, `whole`, that `after` paints differently from `before`. Pictures are
// compared place by place: keep a picture's index while it lies elsewhere or nowhere, and a
// change stays as small as the pictures that changed.
QRegion sceneDifference(const TableScene& before, const TableScene& after, QRect whole);

} // namespace ui
