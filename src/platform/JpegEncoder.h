#pragma once

#include <QByteArray>
#include <QImage>

namespace platform {

// Encodes a picture as a baseline JPEG with libjpeg-turbo at `quality` (1 to 100), colours
// subsampled as usual for photographs. Transparency is painted over white first. Empty when the
// picture is null or the encoder fails.
QByteArray encodeJpeg(const QImage& picture, int quality);

} // namespace platform
