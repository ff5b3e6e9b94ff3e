#pragma once

#include <QImage>
#include <QString>

namespace core {

// The bytes of an uncompressed 24-bit Windows BMP file of the picture (rows bottom-up, each
// padded to four bytes), turned by half a turn when `turned`: the pixel at (x, y) lands at
// (width - 1 - x, height - 1 - y).
QByteArray bmpFileBytes(const QImage& picture, bool turned = false);

// Writes the picture as a BMP file as above. The report pictures are scratch files made afresh
// for every report, so they are written as scratch files, straight to their names; a file that
// cannot be written completely is removed. False on failure.
bool writeBmpFile(const QString& path, const QImage& picture, bool turned = false);

} // namespace core
