#include "JpegTransform.h"

#include "platform/JpegErrors.h"
#include "platform/PictureLimits.h"

#include <turbojpeg.h>

#include <algorithm>
#include <memory>

namespace platform {
namespace {

// libjpeg's own luminance table for quality 50, in natural order (jcparam.c), and the way it
// scales the table for a quality.
constexpr unsigned kLuminance[DCTSIZE2] = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};

int nearestQuality(const JQUANT_TBL& table) {
    int best = 75;
    long bestDistance = -1;
    for (int quality = 1; quality <= 100; ++quality) {
        const long scale = quality < 50 ? 5000 / quality : 200 - quality * 2;
        long distance = 0;
        for (int i = 0; i < DCTSIZE2; ++i) {
            const long value = std::clamp((long(kLuminance[i]) * scale + 50) / 100, 1L, 255L);
            distance += std::abs(value - long(table.quantval[i]));
        }
        if (bestDistance < 0 || distance < bestDistance) {
            best = quality;
            bestDistance = distance;
        }
    }
    return best;
}

// Only C objects live across setjmp here.
bool readHeader(const unsigned char* data, unsigned long size, JpegHeader& out) {
    jpeg_decompress_struct cinfo{};
    jpeg::ErrorManager err{};
    cinfo.err = jpeg::errorsThatJump(err);
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, size);
    const bool read = jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK &&
                      pictureSizeAcceptable(cinfo.image_width, cinfo.image_height);
    if (read) {
        out.size = QSize(int(cinfo.image_width), int(cinfo.image_height));
        out.block = QSize(cinfo.max_h_samp_factor * DCTSIZE, cinfo.max_v_samp_factor * DCTSIZE);
        if (const JQUANT_TBL* table = cinfo.quant_tbl_ptrs[0]) out.quality = nearestQuality(*table);
    }
    jpeg_destroy_decompress(&cinfo);
    return read;
}

} // namespace

std::optional<JpegHeader> readJpegHeader(const QByteArray& data) {
    JpegHeader header;
    if (data.isEmpty() || !readHeader(reinterpret_cast<const unsigned char*>(data.constData()),
                                      static_cast<unsigned long>(data.size()), header))
        return std::nullopt;
    return header;
}

std::optional<QByteArray> turnedJpeg(const QByteArray& data) {
    const std::optional<JpegHeader> header = readJpegHeader(data);
    if (!header || header->block.isEmpty()) return std::nullopt;
    constexpr int MostCutOff = 20; // a twentieth
    const QSize cut(header->size.width() % header->block.width(),
                    header->size.height() % header->block.height());
    if (cut.width() * MostCutOff > header->size.width() ||
        cut.height() * MostCutOff > header->size.height())
        return std::nullopt;
    const std::unique_ptr<void, int (*)(tjhandle)> handle(tjInitTransform(), tjDestroy);
    if (!handle) return std::nullopt;
    tjtransform turn{};
    turn.op = TJXOP_ROT180;
    turn.options = TJXOPT_TRIM;
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    const int failed =
        tjTransform(handle.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                    static_cast<unsigned long>(data.size()), 1, &out, &outSize, &turn, 0);
    const std::unique_ptr<unsigned char, void (*)(unsigned char*)> owned(out, tjFree);
    if (failed != 0 || !out || outSize == 0) return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(out), qsizetype(outSize));
}

} // namespace platform
