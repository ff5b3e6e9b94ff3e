#pragma once

#include <QtGlobal>

namespace platform {

// No card needs more; a picture that promises more is damage, or one built to exhaust memory,
// and is refused before anything is allocated for it.
inline constexpr qint64 MaxPictureSide = 30000;
inline constexpr qint64 MaxPicturePixels = 200'000'000;

constexpr bool pictureSizeAcceptable(qint64 width, qint64 height) {
    return width > 0 && height > 0 && width <= MaxPictureSide && height <= MaxPictureSide &&
           width * height <= MaxPicturePixels;
}

} // namespace platform
