#pragma once

#include <QString>

namespace core {

// Notices that the table's state changed, so the screen can show it.
class TableObserver {
public:
    virtual ~TableObserver() = default;

    virtual void controlsChanged() = 0;             // buttons, labels, spread area, indicator
    virtual void positionsRebuilt() = 0;            // new position images for the spread
    virtual void positionChanged(int position) = 0; // a position was laid or turned up
    virtual void tipsChanged() = 0;
    // Shows the additional card the reading holds now; false when its picture cannot be shown.
    virtual bool showAdditionalCard() = 0;
    virtual void tableChanged() = 0;    // redraw the table from the state
    virtual void spreadAreaMoved() = 0; // over the row, or back to its place
    virtual void hideComments() = 0;
    // Shows the comment of an opened reading in the standing comments window.
    virtual void showComments(const QString& comment) = 0;
};

} // namespace core
