#pragma once

#include <cstdint>
#include <string_view>

// What the soak is doing at this moment, kept ready to be printed when the
// process dies in the middle of an event: a crash, a sanitizer report, an
// uncaught exception, or an event that never returns. A game can then be
// replayed from the seed printed.
namespace soak {

// Installs the handlers and starts the watchdog; later calls do nothing.
void InstallCrashReport();

// The command that replays a game, "evoduru-soak" unless set.
void SetReplayTool(const char* tool);

// The event about to be fed, and its end.
void NoteEventStart(std::uint32_t seed, int event, std::string_view description);
void NoteEventEnd();

// Prints the reason with the event under way and ends the process: for a
// fault that leaves nothing sensible to go on with, such as a turn that
// never ends.
[[noreturn]] void AbortWithEvent(std::string_view reason);

// An event that has not returned after this long is taken for a hang. A
// normal event takes milliseconds, under the sanitizers tens of them.
inline constexpr int HangSeconds = 120;

} // namespace soak
