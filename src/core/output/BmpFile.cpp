#include "BmpFile.h"

#include <QFile>

namespace core {
namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr quint32 PixelsPerMetre = 3780; // 96 pixels per inch

void put16(char*& at, quint16 v) {
    *at++ = char(v & 0xFF);
    *at++ = char(v >> 8);
}

void put32(char*& at, quint32 v) {
    for (int i = 0; i < 4; ++i)
        *at++ = char((v >> (8 * i)) & 0xFF);
}

// One row of red-green-blue pixels as the file's blue-green-red, right to left when mirrored.
void copyRow(const uchar* from, uchar* to, int width, bool mirrored) {
    if (mirrored) {
        from += 3 * (width - 1);
        for (int x = 0; x < width; ++x, from -= 3, to += 3) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    } else {
        for (int x = 0; x < width; ++x, from += 3, to += 3) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    }
}

} // namespace

QByteArray bmpFileBytes(const QImage& picture, bool turned) {
    if (picture.isNull()) return {};
    const QImage rgb = picture.format() == QImage::Format_RGB888
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB888);
    const int w = rgb.width();
    const int h = rgb.height();
    const qsizetype stride = (qsizetype(w) * 3 + 3) & ~qsizetype(3);
    const qsizetype pixelBytes = stride * h;
    const qsizetype offset = FileHeaderSize + InfoHeaderSize;

    QByteArray bytes(offset + pixelBytes, Qt::Uninitialized);
    char* at = bytes.data();
    *at++ = 'B';
    *at++ = 'M';
    put32(at, quint32(bytes.size()));
    put32(at, 0);
    put32(at, quint32(offset));
    put32(at, InfoHeaderSize);
    put32(at, quint32(w));
    put32(at, quint32(h)); // positive: the bottom row comes first
    put16(at, 1);          // planes
    put16(at, 24);         // bits per pixel
    put32(at, 0);          // no compression
    put32(at, quint32(pixelBytes));
    put32(at, PixelsPerMetre);
    put32(at, PixelsPerMetre);
    put32(at, 0); // no palette
    put32(at, 0);
    auto* pixels = reinterpret_cast<uchar*>(bytes.data() + offset);
    for (int y = 0; y < h; ++y) {
        // The file's row k holds the picture's row h - 1 - k; turned, it holds row k mirrored.
        const int row = turned ? y : h - 1 - y;
        uchar* to = pixels + stride * y;
        copyRow(rgb.constScanLine(row), to, w, turned);
        for (qsizetype pad = qsizetype(w) * 3; pad < stride; ++pad)
            to[pad] = 0;
    }
    return bytes;
}

bool writeBmpFile(const QString& path, const QImage& picture, bool turned) {
    const QByteArray bytes = bmpFileBytes(picture, turned);
    if (bytes.isEmpty()) return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    if (file.write(bytes) == bytes.size() && file.flush()) return true;
    file.close();
    file.remove();
    return false;
}

} // namespace core
