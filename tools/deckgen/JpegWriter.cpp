/*
 * Encodes a QImage as a JPEG file through libjpeg. writeJpeg converts the picture to packed 8-bit
 * RGB, opens the file and hands the rows to compress. compress catches libjpeg errors at a setjmp
 * point instead of letting the library exit the process. writeJpeg then closes the file and turns
 * any failure into a single message.
 */
#include "JpegWriter.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace deckgen {

namespace {

// base must stay the first member, because libjpeg hands back a pointer to it and onError casts
// that pointer to the whole struct.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char text[JMSG_LENGTH_MAX];
};

// Stands in for libjpeg's error_exit, which must not return. It formats the message into text and
// jumps back to the setjmp in compress.
void onError(j_common_ptr info) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, err->text);
    std::longjmp(err->jump, 1);
}

// Only C objects live across the setjmp; the caller keeps the pixels alive.
bool compress(std::FILE* file, const unsigned char* pixels, int width, int height, int stride,
              int quality, char* errorText) {
    jpeg_compress_struct info;
    ErrorManager err;
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = onError;
    err.text[0] = '\0';
    // A longjmp arrives here with a non-zero result. The message is copied out and the compressor
    // is released before returning false.
    if (setjmp(err.jump)) {
        std::snprintf(errorText, JMSG_LENGTH_MAX, "%s", err.text);
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE;
    // Full-resolution colour keeps the thin coloured lines of the frames crisp.
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Rows are stride bytes apart, not width × 3, because QImage pads its lines: a 3-pixel row
        // holds 9 bytes of colour, but bytesPerLine can be 12.
        JSAMPROW row = const_cast<JSAMPROW>(pixels + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

bool writeJpeg(const QImage& image, const QString& path, int quality, QString* message) {
    // Format_RGB888 matches the three JCS_RGB components that compress declares, and rgb stays
    // alive until compress returns.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file) {
        if (message) *message = QStringLiteral("cannot open %1 for writing").arg(path);
        return false;
    }
    char errorText[JMSG_LENGTH_MAX] = {};
    const bool ok = compress(file, rgb.constBits(), rgb.width(), rgb.height(),
                             static_cast<int>(rgb.bytesPerLine()), quality, errorText);
    // The file is closed even after a failed compress. The libjpeg text takes precedence, and
    // "close failed" is reported only when encoding succeeded. message may be null.
    const bool closed = std::fclose(file) == 0;
    if (!ok || !closed) {
        if (message)
            *message = QStringLiteral("cannot write %1: %2")
                           .arg(path, ok ? QStringLiteral("close failed")
                                         : QString::fromLocal8Bit(errorText));
        return false;
    }
    return true;
}

} // namespace deckgen
