#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace platform {

// Decodes a card picture of any format the image readers know. JPEG goes through our own
// libjpeg-turbo decoder (with its DCT scaling when `shownSize` is much smaller, see
// JpegDecoder.h); PNG and the rest through Qt's readers. A broken or missing file, or one larger
// than the picture limits, gives a null image.
QImage decodePictureFile(const QString& path, QSize shownSize = {});
QImage decodePictureData(const QByteArray& data, QSize shownSize = {});

// Whether the bytes begin like a JPEG file.
bool isJpegData(const QByteArray& data);

// The picture's size from its header alone; invalid when it cannot be told.
QSize pictureDataSize(const QByteArray& data);

} // namespace platform
