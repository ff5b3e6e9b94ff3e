#include "BmpFile.h"

#include <QSaveFile>

#include <cstring>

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

} // namespace

QByteArray bmpFileBytes(const QImage& picture) {
    if (picture.isNull()) return {};
    // Blue, green, red in each pixel: what the file holds.
    const QImage bgr = picture.convertToFormat(QImage::Format_BGR888);
    const int w = bgr.width();
    const int h = bgr.height();
    const qsizetype rowBytes = qsizetype(w) * 3;
    const qsizetype stride = (rowBytes + 3) & ~qsizetype(3);
    const qsizetype pixelBytes = stride * h;
    const qsizetype offset = FileHeaderSize + InfoHeaderSize;

    QByteArray bytes(offset + pixelBytes, '\0');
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
    for (int y = 0; y < h; ++y)
        std::memcpy(bytes.data() + offset + stride * (h - 1 - y), bgr.constScanLine(y),
                    size_t(rowBytes));
    return bytes;
}

bool writeBmpFile(const QString& path, const QImage& picture) {
    const QByteArray bytes = bmpFileBytes(picture);
    if (bytes.isEmpty()) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace core
