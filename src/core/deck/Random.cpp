#include "Random.h"

#include <chrono>
#include <random>

namespace core {
namespace {

// SplitMix64: spreads a seed of few or similar bits over the whole state.
std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t clockSeed() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return std::uint64_t(now) ^ (std::uint64_t(std::random_device{}()) << 32);
}

} // namespace

Random::Random() {
    seed(clockSeed());
}

Random::Random(std::uint32_t fixedSeed) : fixed_(true), seed_(fixedSeed) {
    seed(fixedSeed);
}

void Random::reseed() {
    seed(fixed_ ? seed_ : clockSeed());
}

void Random::seed(std::uint64_t value) {
    std::uint64_t mix = value;
    const std::uint64_t start = splitMix(mix);
    increment_ = (splitMix(mix) << 1) | 1u; // the stream: any odd number
    state_ = 0;
    next();
    state_ += start;
    next();
}

std::uint32_t Random::next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const auto xorShifted = std::uint32_t(((old >> 18) ^ old) >> 27);
    const auto rotation = unsigned(old >> 59);
    return (xorShifted >> rotation) | (xorShifted << ((32 - rotation) & 31));
}

int Random::operator()(int n) {
    if (n < 1) return 0;
    const auto range = std::uint32_t(n);
    std::uint64_t product = std::uint64_t(next()) * range;
    auto low = std::uint32_t(product);
    if (low < range) {
        // Drop the few draws that would favour the smaller values.
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = std::uint64_t(next()) * range;
            low = std::uint32_t(product);
        }
    }
    return int(product >> 32);
}

} // namespace core
