#include "Random.h"

#include <chrono>

namespace core {

void Random::reseed() {
    if (fixed_) {
        engine_.seed(seed_);
        return;
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    std::seed_seq seq{std::uint32_t(now), std::uint32_t(std::uint64_t(now) >> 32),
                      std::random_device{}()};
    engine_.seed(seq);
}

int Random::operator()(int n) {
    if (n < 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

} // namespace core
