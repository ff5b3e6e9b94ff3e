#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

namespace core {

// The table as the animations draw on it: over what it shows, until it is next drawn from the
// state.
class TableSurface {
public:
    virtual ~TableSurface() = default;

    virtual void drawLargeBack(QPoint at) = 0;
    virtual QImage grabTable(QRect rect) = 0;
    virtual void drawOnTable(const QImage& picture, QPoint at, QRect source) = 0;
    virtual void fillTable(QRect rect) = 0; // in the table colour
    virtual void flushTable() = 0;          // show what has been drawn
};

} // namespace core
