#pragma once

#include <QImage>
#include <QString>

namespace core {

// Writes the picture as an uncompressed 24-bit Windows BMP file (rows bottom-up, each padded to
// four bytes). The old file is replaced only when the new one is written completely.
bool writeBmpFile(const QString& path, const QImage& picture);

// The whole file's bytes, as written above.
QByteArray bmpFileBytes(const QImage& picture);

} // namespace core
