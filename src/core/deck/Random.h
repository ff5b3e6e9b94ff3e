#pragma once

#include <cstdint>

namespace core {

// The program's one random generator. Reseeded from the clock at each shuffle, row layout and
// automatic draw; a test gives it a fixed seed, and reseeding then starts that seed again.
//
// The engine is PCG32 (O'Neill's XSH RR output on a 64-bit linear congruential state) and the
// bounded draw is Lemire's multiply-and-reject method, both written out here, so a seed gives the
// same cards with every compiler and standard library.
class Random {
public:
    Random();
    explicit Random(std::uint32_t fixedSeed);

    void reseed();
    // 0 .. n - 1, every value equally likely (0 when n < 1).
    int operator()(int n);

private:
    void seed(std::uint64_t value);
    std::uint32_t next();

    bool fixed_ = false;
    std::uint32_t seed_ = 0;
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 1;
};

} // namespace core
