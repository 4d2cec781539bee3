#pragma once

#include "app/QtArguments.h"

#include <QString>
#include <optional>

// Values of Qt's own options that no player could mean and that Qt would
// follow without bound: a window far larger than any screen (99999x99999
// makes X's largest, 32767 pixels square, and 4 GB of memory), a style
// sheet that is no file of text (Qt reads /dev/zero until memory runs out,
// and waits forever on a pipe). Qt's options are otherwise taken as they
// are.
namespace qtoptions {

// The longest side of a window the game opens, in pixels: twice an 8K
// screen's width.
constexpr long long LargestWindowSide = 16384;
// The largest style sheet file, in bytes.
constexpr long long LargestStyleSheet = 1024LL * 1024LL;

// Why a value is refused, as the sentence of a mistake on the command line;
// nothing when every value is one Qt may follow.
[[nodiscard]] std::optional<QString> Refused(const QtArguments& arguments);

} // namespace qtoptions
