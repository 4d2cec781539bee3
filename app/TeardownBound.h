#pragma once

#include <chrono>

// Once the run has decided its status, nothing of the game is left to keep:
// it writes no file. What follows is Qt's teardown (its platform, its D-Bus
// connection, their threads), and under Qt 6.4's Wayland plugin that now and
// then never ends: the player would be left with a process that no window
// shows. Bounded, the teardown ends the process at the latest after the
// limit, with the status already decided and one line on standard error.
namespace teardown {

inline constexpr std::chrono::milliseconds Limit{10'000};

// From now on the process ends within the limit, with this status, however
// long what is left of it takes. Called once, as the run ends.
void Bound(int status, std::chrono::milliseconds limit = Limit);

} // namespace teardown
