#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace platform {

// Decodes JPEG pictures with libjpeg-turbo into RGB: colour, grey and CMYK or YCCK pictures
// (Adobe's inverted CMYK included). A broken, truncated or missing file gives a null image, and
// so does one whose header promises more than 30000 pixels on a side or 200 million in all;
// nothing here ever aborts the program.
//
// When `shownSize` is given and the picture is at least twice as large in both directions,
// libjpeg's DCT scaling decodes it at 1/2, 1/4 or 1/8 of its size, never below `shownSize`,
// which saves most of the work for pictures shown small.
//
// A picture that is scaled once more after decoding anyway may take DCT scaling in eighths
// (5/8, 3/4, ...), which comes much closer to the size wanted.
enum class DctScaling { Halves, Eighths };
QImage decodeJpegFile(const QString& path, QSize shownSize = {});
QImage decodeJpegData(const QByteArray& data, QSize shownSize = {},
                      DctScaling steps = DctScaling::Halves);

} // namespace platform
