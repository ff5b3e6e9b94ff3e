#pragma once

#include "core/spreads/PositionPicture.h"
#include "core/spreads/Spread.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

namespace core {

// The table as a picture to share: the spread's name at the top of the left column with the
// additional card below it, and beside them the whole spread area with every position as the
// table shows it (the row of cards is left out). Laid out in the table's own pixels, so that at
// scale 1 it looks as it does on the screen; scale 2 gives a picture twice as large for print,
// with the cards' faces read at that size.
struct TablePictureRequest {
    Spread spp;
    QList<QRect> positions; // in the spread area's content coordinates
    QSize extent;           // the spread area's content size
    QString spreadName;
    int additCard = -1; // the additional card, when one is shown
    bool additReversed = false;
    QSize additSize;
    PositionSources sources;
};

QSize tablePictureSize(const TablePictureRequest& request);
QImage renderTablePicture(const TablePictureRequest& request, int scale);

// PNG bytes of a picture; empty when it cannot be encoded.
QByteArray pngBytes(const QImage& picture);

} // namespace core
