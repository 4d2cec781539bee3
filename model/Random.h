#pragma once

#include <cstdint>
#include <random>

// The pseudo-random generator the game draws from: single-precision numbers
// uniform in [0, 1), reseeded from the clock at the moments the game decides.
// Tests substitute a scripted source.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float Next() = 0;
    virtual void Reseed() = 0;
};

// The real generator: a Mersenne twister reseeded from a fine-grained clock.
class ClockSeededRandom final : public RandomSource {
public:
    ClockSeededRandom();
    float Next() override;
    void Reseed() override;
    // For reproducible runs (benchmarks, soak games): a fixed seed, and Reseed
    // then continues the same sequence instead of reading the clock.
    void SeedFixed(std::uint32_t seed);

private:
    std::mt19937 engine_;
    bool fixed_ = false;
};
