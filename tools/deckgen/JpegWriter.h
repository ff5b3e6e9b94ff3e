// Writes a picture as a baseline JPEG file through libjpeg.
#pragma once

#include <QImage>
#include <QString>

namespace deckgen {

// Returns false when the file cannot be written; the message then says why.
bool writeJpeg(const QImage& image, const QString& path, int quality, QString* message);

} // namespace deckgen
