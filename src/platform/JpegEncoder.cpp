#include "JpegEncoder.h"

#include "platform/JpegErrors.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

QImage opaqueRgb(const QImage& picture) {
    if (!picture.hasAlphaChannel()) return picture.convertToFormat(QImage::Format_RGB888);
    QImage flat(picture.size(), QImage::Format_RGB888);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    painter.end();
    return flat;
}

// Only C objects live across setjmp: the rows and the output buffer belong to the caller.
bool encode(const QImage& rgb, int quality, unsigned char** out, unsigned long* size) {
    jpeg_compress_struct cinfo{};
    jpeg::ErrorManager err{};
    cinfo.err = jpeg::errorsThatJump(err);
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, out, size);
    cinfo.image_width = JDIMENSION(rgb.width());
    cinfo.image_height = JDIMENSION(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<uchar*>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

} // namespace

QByteArray encodeJpeg(const QImage& picture, int quality) {
    if (picture.isNull()) return QByteArray();
    const QImage rgb = opaqueRgb(picture);
    unsigned char* buffer = nullptr; // allocated by libjpeg with malloc
    unsigned long size = 0;
    const bool ok = encode(rgb, std::clamp(quality, 1, 100), &buffer, &size);
    QByteArray bytes;
    if (ok && buffer) bytes = QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

} // namespace platform
