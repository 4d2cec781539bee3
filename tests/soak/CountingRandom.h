#pragma once

#include "CrashReport.h"
#include "model/Random.h"
#include "rules/Targeting.h"
#include "testsupport/SeededRandom.h"

#include <cstdint>
#include <string>

// The game's own generator, seeded for one game, counting the draws of the
// event under way. A search turn may redraw up to Targeting::MaxSearchDraws
// times before it falls back to the next free cell; an event that draws far
// more than that is a turn that never ends, and the game stops there.
class CountingRandom final : public RandomSource {
public:
    static constexpr int RunawayDraws = 2 * Targeting::MaxSearchDraws + 1000;

    explicit CountingRandom(std::uint32_t seed)
        : generator_(seed) {}

    float Next() override {
        if (++drawsThisEvent_ > RunawayDraws) {
            soak::AbortWithEvent("hang: more than " + std::to_string(RunawayDraws) +
                                 " random draws in one event, a turn that never ends");
        }
        return generator_.Next();
    }
    void Reseed() override { generator_.Reseed(); }

    void StartEvent() { drawsThisEvent_ = 0; }
    [[nodiscard]] int DrawsThisEvent() const { return drawsThisEvent_; }

private:
    SeededRandom generator_;
    int drawsThisEvent_ = 0;
};
