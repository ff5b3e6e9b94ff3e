#include "BmpFile.h"

#include "core/util/FileWriter.h"

#include <QIODevice>

#include <algorithm>

namespace core {
namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr quint32 PixelsPerMetre = 3780; // 96 pixels per inch
constexpr qsizetype PieceBytes = 256 * 1024;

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

// Hands the file to `sink` in pieces of whole rows, so a large picture never needs a second copy
// of itself in memory.
template <class Sink> void produceBmp(const QImage& picture, bool turned, Sink&& sink) {
    const QImage rgb = picture.format() == QImage::Format_RGB888
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB888);
    const int w = rgb.width();
    const int h = rgb.height();
    const qsizetype stride = (qsizetype(w) * 3 + 3) & ~qsizetype(3);
    const qsizetype pixelBytes = stride * h;
    const qsizetype offset = FileHeaderSize + InfoHeaderSize;

    char header[FileHeaderSize + InfoHeaderSize];
    char* at = header;
    *at++ = 'B';
    *at++ = 'M';
    put32(at, quint32(offset + pixelBytes));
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
    if (!sink(header, qsizetype(sizeof header))) return;

    const int rowsPerPiece = int(std::max<qsizetype>(1, PieceBytes / stride));
    QByteArray piece(stride * std::min(rowsPerPiece, h), '\0'); // the padding stays zero
    for (int y = 0; y < h;) {
        const int rows = std::min(rowsPerPiece, h - y);
        for (int k = 0; k < rows; ++k, ++y) {
            // The file's row y holds the picture's row h - 1 - y; turned, it holds row y mirrored.
            const int row = turned ? y : h - 1 - y;
            copyRow(rgb.constScanLine(row), reinterpret_cast<uchar*>(piece.data() + stride * k), w,
                    turned);
        }
        if (!sink(piece.constData(), stride * rows)) return;
    }
}

} // namespace

QByteArray bmpFileBytes(const QImage& picture, bool turned) {
    QByteArray bytes;
    if (picture.isNull()) return bytes;
    produceBmp(picture, turned, [&](const char* data, qsizetype size) {
        bytes.append(data, size);
        return true;
    });
    return bytes;
}

bool writeBmpFile(const QString& path, const QImage& picture, bool turned) {
    if (picture.isNull()) return false;
    return bool(writeWholeFile(
        path,
        [&](QIODevice& file) {
            bool written = true;
            produceBmp(picture, turned, [&](const char* data, qsizetype size) {
                written = file.write(data, size) == size;
                return written;
            });
            return written;
        },
        FileKind::Scratch));
}

} // namespace core
