/*
 * Draws floats from an engine seeded by the clock, until SeedFixed turns clock reseeding off for
 * good.
 */
#include "model/Random.h"

#include <chrono>

ClockSeededRandom::ClockSeededRandom() {
    Reseed();
}

float ClockSeededRandom::Next() {
    // 24 random bits scaled by 2^-24: exactly representable, never 1.0.
    constexpr float scale = 1.0F / 16777216.0F;
    return static_cast<float>(engine_() >> 8U) * scale;
}

void ClockSeededRandom::Reseed() {
    if (fixed_) {
        return;
    }
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folds the high half in, so the 32-bit seed depends on the whole tick count.
    engine_.seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

void ClockSeededRandom::SeedFixed(std::uint32_t seed) {
    fixed_ = true;
    engine_.seed(seed);
}
