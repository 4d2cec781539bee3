#pragma once

#include "app/QtArguments.h"

#include <optional>

namespace commandline {

// Reads the game's own options, --help and --version, from what Qt's own
// options leave of the command line (-platform, -style and the like), before
// Qt starts. Prints the help, the version or a one-line error and returns
// the exit status when the program ends here: 0 for help and version, 1
// when they cannot be written, 2 for an option or argument the game does
// not know, a Qt option without its value or with one no player could
// mean. Returns nothing to play on. A single dash is read like a double
// one, so "-sync" is one option the game does not know, not four letters.
std::optional<int> Read(const QtArguments& arguments, int argc, char** argv);

} // namespace commandline
