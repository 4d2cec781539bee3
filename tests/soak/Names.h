#pragma once

#include "model/CellIndex.h"
#include "model/Ships.h"

#include <cstddef>
#include <string>

// Small words the soak's reports share.

// The ship of index 0..4 as its option reads.
inline std::string ShipName(int ship) {
    return std::string(Ships.at(Slot(ship)).optionCaption);
}
