#pragma once

#include "model/Random.h"

#include <deque>
#include <random>

// Draws scripted values first, then a seeded sequence, so a test can fix the
// draws it cares about and leave the rest reproducible.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::uint32_t seed = 1)
        : fallback_(seed) {}
    float Next() override {
        ++draws;
        if (!script.empty()) {
            const float value = script.front();
            script.pop_front();
            return value;
        }
        return std::uniform_real_distribution<float>(0.0F, 0.99999994F)(fallback_);
    }
    void Reseed() override { ++reseeds; }

    std::deque<float> script;
    int draws = 0;
    int reseeds = 0;

private:
    std::mt19937 fallback_;
};
