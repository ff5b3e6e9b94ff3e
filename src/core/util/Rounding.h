#pragma once

#include <cmath>
#include <cstdint>

namespace core {

// Rounds to the nearest integer, halves to the even neighbour (round(2.5) = 2, round(3.5) = 4).
inline std::int64_t roundHalfEven(double v) {
    const double r = std::nearbyint(v); // the default rounding mode is to nearest, ties to even
    if (!(r == r)) return 0;
    if (r > 9.0e18) return INT64_C(9000000000000000000);
    if (r < -9.0e18) return -INT64_C(9000000000000000000);
    return static_cast<std::int64_t>(r);
}

} // namespace core
