#pragma once

#include <cstdint>

namespace bench {

// A whole game on the real windows, played by a seeded random player: it
// starts the game, drops each ship at random places until the game accepts
// it, hands the fleet over and fires at random cells it has not fired at
// until one fleet is sunk. Returns the number of shots it fired.
int PlayRandomGame(std::uint32_t seed);

} // namespace bench
