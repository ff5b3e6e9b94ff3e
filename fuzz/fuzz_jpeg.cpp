// Card pictures: any bytes, decoded at full size and at the size of a spread position.
#include "FuzzSupport.h"
#include "platform/JpegDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzFolder();
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)platform::decodeJpegData(bytes);
    (void)platform::decodeJpegData(bytes, QSize(87, 148));
    return 0;
}
