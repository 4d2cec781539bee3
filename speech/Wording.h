#pragma once

#include "model/Ships.h"

#include <string>
#include <string_view>

// What the names and the news share: a ship's entry and the agreement of the
// words with its gender.
namespace speech {

inline const ShipInfo& ShipOf(int shipNumber) {
    return Ships.at(static_cast<std::size_t>(shipNumber - 1));
}

// "affondato" or "affondata" for the ship, from the stem "affondat".
inline std::string Agreed(int shipNumber, std::string_view stem) {
    return std::string(stem) + (ShipOf(shipNumber).feminine ? 'a' : 'o');
}

} // namespace speech
