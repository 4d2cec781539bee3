#pragma once

#include <QString>
#include <optional>

// What the process is given before Qt starts that a start cannot live with,
// told with no window system involved. Qt does not survive these itself:
// under a low limit on memory it fails to start a thread and then waits
// forever for it (its D-Bus connection, reached from the first accessible
// name), or crashes; a low limit on open files makes it blame the display
// or the platform plugin; a runtime folder that is not an absolute path,
// or that does not exist, it creates (a relative one in the current
// folder), and the game writes no file.
namespace processcheck {

// Below these soft limits Qt's start fails, crashes or hangs. The game
// takes about 110 MiB of address space and 12 descriptors on X11 (more on
// Wayland, with a screen reader, and on newer Qt); an unlimited start
// reserves about 300 MiB, so that at these floors nothing in Qt meets a
// limit.
constexpr unsigned long long LeastAddressSpaceKiB = 512ULL * 1024ULL;
constexpr unsigned long long LeastOpenFiles = 64;

// One line when the game cannot start here, nothing when it can.
[[nodiscard]] std::optional<QString> Problem();

} // namespace processcheck
