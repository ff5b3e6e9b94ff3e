#include "TableScene.h"

namespace ui {

QRegion sceneDifference(const TableScene& before, const TableScene& after, QRect whole) {
    if (before.colour != after.colour) return whole;
    QRegion changed;
    if (before.pictures.size() != after.pictures.size()) {
        // Another set of pictures: everything either of them covers.
        for (const auto* scene : {&before, &after})
            for (const TableScene::Picture& picture : scene->pictures)
                changed += picture.place;
        return changed & whole;
    }
    // Outside the places of the pictures that differ, every pixel is covered by the same
    // pictures in the same order, and so looks as it did.
    for (size_t i = 0; i < before.pictures.size(); ++i) {
        if (before.pictures[i] == after.pictures[i]) continue;
        changed += before.pictures[i].place;
        changed += after.pictures[i].place;
    }
    return changed & whole;
}

} // namespace ui
