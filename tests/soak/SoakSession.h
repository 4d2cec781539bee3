#pragma once

#include "CountingRandom.h"
#include "testsupport/GameSession.h"

#include <cstdint>

// One soak game on fresh windows: the game's own generator seeded for this
// game and counting the draws of each event, and the pointer parked on the
// player window, so that a game never depends on the one before.
class SoakSession : public GameSessionWith<CountingRandom> {
public:
    explicit SoakSession(std::uint32_t gameSeed)
        : GameSessionWith<CountingRandom>(gameSeed) {
        ParkPointer();
    }
};
