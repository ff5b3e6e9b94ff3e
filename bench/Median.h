#pragma once

// The middle of a benchmark's timings: what the benchmarks report, so one slow run caused by
// other work on the machine does not move the figure.

#include <algorithm>
#include <vector>

namespace bench {

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace bench
