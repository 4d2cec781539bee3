#pragma once

#include <QStringList>
#include <optional>

namespace command_line {

// Reads the game's own options, --help and --version, from what Qt leaves of
// the arguments once it has taken its own (-platform, -style and the like).
// Prints the help, the version or a one-line error and returns the exit
// status when the program ends here: 0 for help and version, 2 for an
// option or argument the game does not know. Returns nothing to play on.
std::optional<int> Read(const QStringList& arguments);

} // namespace command_line
