#pragma once

#include <algorithm>
#include <array>
#include <numeric>
#include <string_view>

// The fleet, by ship index 0..4 (the index of its option and menu item); its
// ship number on the boards is index + 1.
struct ShipInfo {
    std::string_view optionCaption;
    std::string_view menuCaption; // the carrier's menu item has no hyphen
    int length;
    bool feminine;            // "Fregata affondata", "Sottomarino affondato"
    std::string_view picture; // its side view among the game's pictures (assets/)
};

inline constexpr int FleetSize = 5;

inline constexpr std::array<ShipInfo, FleetSize> Ships = {{
    {"Sottomarino", "Sottomarino", 2, false, "ship1"},
    {"Motoscafo", "Motoscafo", 3, false, "ship2"},
    {"CacciaTorpediniere", "CacciaTorpediniere", 3, false, "ship3"},
    {"Fregata", "Fregata", 4, true, "ship4"},
    {"Porta-Aerei", "PortaAerei", 5, true, "ship5"},
}};

// Everything else about the fleet follows from the catalogue.
inline constexpr int LongestShip =
    std::max_element(Ships.begin(), Ships.end(), [](const ShipInfo& a, const ShipInfo& b) {
        return a.length < b.length;
    })->length;
inline constexpr int FleetCells =
    std::accumulate(Ships.begin(), Ships.end(), 0, [](int sum, const ShipInfo& ship) {
        return sum + ship.length;
    });

// Ship lengths by ship index, and tables indexed by ship number 1..5 (slot 0 unused).
inline constexpr std::array<int, FleetSize> ShipLengths = [] {
    std::array<int, FleetSize> lengths{};
    std::transform(Ships.begin(), Ships.end(), lengths.begin(), [](const ShipInfo& ship) {
        return ship.length;
    });
    return lengths;
}();
inline constexpr std::size_t ShipNumberSlots = FleetSize + 1;

// The value of the selected-ship field while no ship is selected.
inline constexpr int NoShipSelected = 7;

constexpr int ShipNumberOf(int shipIndex) {
    return shipIndex + 1;
}
constexpr int ShipLengthOf(int shipNumber) {
    return Ships.at(static_cast<std::size_t>(shipNumber - 1)).length;
}
