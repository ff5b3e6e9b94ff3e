#include "PictureDecoder.h"

#include "platform/JpegDecoder.h"
#include "platform/PictureLimits.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace platform {
namespace {

// Qt's readers refuse pictures above 128 MB by default; the picture limits are checked before
// reading instead, so the largest picture they allow must fit.
void allowLargestPicture() {
    static const bool once = [] {
        QImageReader::setAllocationLimit(int(MaxPicturePixels * 4 / (1024 * 1024)) + 64);
        return true;
    }();
    (void)once;
}

} // namespace

bool isJpegData(const QByteArray& data) {
    return data.startsWith("\xFF\xD8\xFF");
}

QSize pictureDataSize(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}

QImage decodePictureData(const QByteArray& data, QSize shownSize) {
    if (data.isEmpty()) return QImage();
    if (isJpegData(data)) return decodeJpegData(data, shownSize);
    allowLargestPicture();
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // A reader that cannot tell the size first is not trusted with an unknown amount of memory.
    if (!size.isValid() || !pictureSizeAcceptable(size.width(), size.height())) return QImage();
    QImage image;
    if (!reader.read(&image)) return QImage();
    return image;
}

QImage decodePictureFile(const QString& path, QSize shownSize) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QImage();
    return decodePictureData(file.readAll(), shownSize);
}

} // namespace platform
