#pragma once

#include <cstdint>
#include <random>

namespace core {

// The program's one random generator. Reseeded from the clock at each shuffle, row layout and
// automatic draw; a test gives it a fixed seed, and reseeding then starts that seed again.
class Random {
public:
    Random() = default;
    explicit Random(std::uint32_t fixedSeed) : fixed_(true), seed_(fixedSeed), engine_(fixedSeed) {}

    void reseed();
    // 0 .. n - 1 (0 when n < 1).
    int operator()(int n);

private:
    bool fixed_ = false;
    std::uint32_t seed_ = 0;
    std::mt19937 engine_{std::random_device{}()};
};

} // namespace core
