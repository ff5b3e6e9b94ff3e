#include "JpegDecoder.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace platform {
namespace {

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::longjmp(err->jump, 1);
}

// Corrupt-data warnings come in with level -1; a picture that needs them is treated as broken.
void onMessage(j_common_ptr cinfo, int level) {
    if (level < 0) onError(cinfo);
}

void silence(j_common_ptr) {}

unsigned scaleDenominator(unsigned width, unsigned height, QSize shown) {
    if (!shown.isValid() || shown.width() <= 0 || shown.height() <= 0) return 1;
    unsigned denom = 1;
    while (denom < 8 && width / (denom * 2) >= unsigned(shown.width()) &&
           height / (denom * 2) >= unsigned(shown.height()))
        denom *= 2;
    return denom;
}

// Only C objects live across setjmp here: the image is created after the header is known and
// owned by the caller's variable, which longjmp does not skip past.
bool decode(const unsigned char* data, unsigned long size, QSize shown, QImage& out) {
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.emit_message = onMessage;
    err.pub.output_message = silence;

    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        out = QImage();
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, size);
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.out_color_space = JCS_RGB;
    cinfo.scale_num = 1;
    cinfo.scale_denom = scaleDenominator(cinfo.image_width, cinfo.image_height, shown);
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_width == 0 || cinfo.output_height == 0 || cinfo.output_width > 30000 ||
        cinfo.output_height > 30000 || cinfo.output_components != 3) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    out = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB888);
    if (out.isNull()) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out.scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

} // namespace

QImage decodeJpegData(const QByteArray& data, QSize shownSize) {
    QImage image;
    if (data.isEmpty()) return image;
    if (!decode(reinterpret_cast<const unsigned char*>(data.constData()),
                static_cast<unsigned long>(data.size()), shownSize, image))
        return QImage();
    return image;
}

QImage decodeJpegFile(const QString& path, QSize shownSize) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QImage();
    return decodeJpegData(file.readAll(), shownSize);
}

} // namespace platform
