#pragma once

#include <QByteArray>
#include <QSize>

#include <optional>

namespace platform {

// What a JPEG picture's header says: its size, the quality (1 to 100, on libjpeg's scale) whose
// luminance table comes nearest to the picture's, so that a changed copy can be written at the
// quality of its source, and the size of the blocks it is coded in (its MCU). Nothing for data
// that is no JPEG picture or is larger than the picture limits.
struct JpegHeader {
    QSize size;
    int quality = 75;
    QSize block{8, 8};
};
std::optional<JpegHeader> readJpegHeader(const QByteArray& data);

// The picture turned by half a turn without decoding it (libjpeg-turbo's lossless transform), so
// it keeps its quality and size; the pixels at the right and bottom edges that do not fill a
// whole block (at most 15) are left out. Nothing when the data cannot be transformed, or when
// that would cut off more than a twentieth of the picture's width or height (a small picture).
std::optional<QByteArray> turnedJpeg(const QByteArray& data);

} // namespace platform
