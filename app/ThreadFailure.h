#pragma once

#include <QString>

// Qt cannot start a thread at a low limit on processes (ulimit -u) or on
// memory, and then waits forever for it: its D-Bus connection, reached from
// the first accessible name of a window, does. The game's guard is as small
// as can be: Qt's warning that the thread did not start ends the program
// with one line and status 1, at any time of the run, since Qt would hang.
namespace threads {

// Installs the guard for the rest of the run; every other message goes on
// to the handler that was there.
void GuardFailures();

// Whether Qt's message says that it could not start a thread.
[[nodiscard]] bool IsFailure(const QString& message);

// The game's one line for that message.
[[nodiscard]] QString Line(const QString& message);

} // namespace threads
