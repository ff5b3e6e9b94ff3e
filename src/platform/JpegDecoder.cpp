#include "JpegDecoder.h"

#include "platform/JpegErrors.h"
#include "platform/Log.h"
#include "platform/PictureLimits.h"

#include <QFile>

namespace platform {
namespace {

using jpeg::ErrorManager;
using jpeg::onError;

// Corrupt-data warnings come in with level -1; a picture that needs them is treated as broken.
void onMessage(j_common_ptr cinfo, int level) {
    if (level < 0) onError(cinfo);
}

// One row of CMYK samples (libjpeg turns YCCK into CMYK itself) into RGB. Adobe's programs
// store the inks inverted (0 = full ink) and say so with their APP14 marker.
void cmykToRgb(const JSAMPLE* cmyk, uchar* rgb, unsigned width, bool inverted) {
    for (unsigned x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        const unsigned k = inverted ? cmyk[3] : 255u - cmyk[3];
        for (int c = 0; c < 3; ++c) {
            const unsigned ink = inverted ? cmyk[c] : 255u - cmyk[c];
            rgb[c] = uchar((ink * k + 127) / 255);
        }
    }
}

struct Scale {
    unsigned num = 1;
    unsigned denom = 1;
};

// The smallest DCT scaling that still gives at least the shown size: 1/2, 1/4 or 1/8, or with
// eighths any of 1/8 to 8/8. The output is the size times num/denom, rounded up.
Scale dctScale(unsigned width, unsigned height, QSize shown, DctScaling steps) {
    if (!shown.isValid() || shown.width() <= 0 || shown.height() <= 0) return {};
    const auto covers = [&](unsigned num, unsigned denom) {
        return (width * num + denom - 1) / denom >= unsigned(shown.width()) &&
               (height * num + denom - 1) / denom >= unsigned(shown.height());
    };
    if (steps == DctScaling::Eighths) {
        for (unsigned num = 1; num < 8; ++num)
            if (covers(num, 8)) return {num, 8};
        return {};
    }
    unsigned denom = 1;
    while (denom < 8 && width / (denom * 2) >= unsigned(shown.width()) &&
           height / (denom * 2) >= unsigned(shown.height()))
        denom *= 2;
    return {1, denom};
}

// Only C objects live across setjmp here: the image is created after the header is known and
// owned by the caller's variable, which longjmp does not skip past.
bool decode(const unsigned char* data, unsigned long size, QSize shown, DctScaling steps,
            QImage& out) {
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    cinfo.err = jpeg::errorsThatJump(err);
    err.pub.emit_message = onMessage;

    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        out = QImage();
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, size);
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK ||
        !pictureSizeAcceptable(cinfo.image_width, cinfo.image_height)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    const Scale scale = dctScale(cinfo.image_width, cinfo.image_height, shown, steps);
    cinfo.scale_num = scale.num;
    cinfo.scale_denom = scale.denom;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_width == 0 || cinfo.output_height == 0 ||
        cinfo.output_components != (cmyk ? 4 : 3)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    out = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB888);
    if (out.isNull()) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // The CMYK row lives in libjpeg's own pool, which jpeg_destroy_decompress frees.
    JSAMPARRAY cmykRow = cmyk ? (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo),
                                                           JPOOL_IMAGE, cinfo.output_width * 4, 1)
                              : nullptr;
    while (cinfo.output_scanline < cinfo.output_height) {
        uchar* line = out.scanLine(int(cinfo.output_scanline));
        if (cmyk) {
            jpeg_read_scanlines(&cinfo, cmykRow, 1);
            cmykToRgb(cmykRow[0], line, cinfo.output_width, cinfo.saw_Adobe_marker);
        } else {
            JSAMPROW row = line;
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

} // namespace

QImage decodeJpegData(const QByteArray& data, QSize shownSize, DctScaling steps) {
    QImage image;
    if (data.isEmpty()) return image;
    if (!decode(reinterpret_cast<const unsigned char*>(data.constData()),
                static_cast<unsigned long>(data.size()), shownSize, steps, image))
        return QImage();
    return image;
}

QImage decodeJpegFile(const QString& path, QSize shownSize) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcPlatform).noquote() << path << "could not be read:" << file.errorString();
        return QImage();
    }
    QImage image = decodeJpegData(file.readAll(), shownSize);
    if (image.isNull())
        qCWarning(lcPlatform).noquote() << path << "is no picture that can be decoded";
    return image;
}

} // namespace platform
