#pragma once

#include <array>
#include <string_view>

// The fleet, by ship index 0..4 (the index of its option and menu item); its
// ship number on the boards is index + 1.
struct ShipInfo {
    std::string_view optionCaption;
    std::string_view menuCaption; // the carrier's menu item has no hyphen
    int length;
};

inline constexpr int FleetSize = 5;
inline constexpr int LongestShip = 5;
inline constexpr int FleetCells = 2 + 3 + 3 + 4 + 5;

inline constexpr std::array<ShipInfo, FleetSize> Ships = {{
    {"Sottomarino", "Sottomarino", 2},
    {"Motoscafo", "Motoscafo", 3},
    {"CacciaTorpediniere", "CacciaTorpediniere", 3},
    {"Fregata", "Fregata", 4},
    {"Porta-Aerei", "PortaAerei", 5},
}};

// The value of the selected-ship field while no ship is selected.
inline constexpr int NoShipSelected = 7;

constexpr int ShipNumberOf(int shipIndex) {
    return shipIndex + 1;
}
constexpr int ShipLengthOf(int shipNumber) {
    return Ships.at(static_cast<std::size_t>(shipNumber - 1)).length;
}
