#pragma once

#include "model/Random.h"

#include <cstdint>

// The game's own generator on a fixed seed: every run draws the same numbers,
// so a benchmark or a screenshot plays the same game each time.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed = 1) { generator_.SeedFixed(seed); }
    float Next() override { return generator_.Next(); }
    void Reseed() override { generator_.Reseed(); }

private:
    ClockSeededRandom generator_;
};
