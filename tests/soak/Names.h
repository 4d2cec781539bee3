#pragma once

#include "model/Ships.h"

#include <cstddef>
#include <string>

// Small words the soak's reports share.

// An index into the game's tables, which are indexed from 0 or by number.
inline std::size_t Slot(int n) {
    return static_cast<std::size_t>(n);
}

// The ship of index 0..4 as its option reads.
inline std::string ShipName(int ship) {
    return std::string(Ships.at(Slot(ship)).optionCaption);
}
