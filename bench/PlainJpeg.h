#pragma once

// The reference the picture benchmarks measure against: a JPEG decoded to RGB with nothing but
// libjpeg-turbo.

#include <QByteArray>

#include <jpeglib.h>

#include <csetjmp>
#include <vector>

namespace bench {

namespace detail {
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};
} // namespace detail

// Decodes `data` into `pixels` (three bytes a pixel, row after row); false for a damaged file.
inline bool decodeJpegPlain(const QByteArray& data, std::vector<unsigned char>& pixels,
                            unsigned& width, unsigned& height) {
    jpeg_decompress_struct cinfo{};
    detail::JpegError error{};
    cinfo.err = jpeg_std_error(&error.mgr);
    error.mgr.error_exit = [](j_common_ptr c) {
        std::longjmp(reinterpret_cast<detail::JpegError*>(c->err)->jump, 1);
    };
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    width = cinfo.output_width;
    height = cinfo.output_height;
    const size_t stride = size_t(width) * 3;
    pixels.resize(stride * height);
    while (cinfo.output_scanline < height) {
        unsigned char* row = pixels.data() + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

} // namespace bench
