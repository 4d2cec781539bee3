#pragma once

#include "model/CellIndex.h"
#include "model/Colour.h"

#include <array>
#include <cstdint>
#include <string>

// One cell of a fleet table.
struct GridCell {
    std::int16_t shipNumber = 0; // 0 = water, 1..5 = the ship on the cell
    bool shot = false;           // fired at, hit or miss; never cleared
};

// Indexed by CellIndex; entry 0 is never used.
inline constexpr std::size_t GridEntries = CellSlots;
using Grid = std::array<GridCell, GridEntries>;

inline constexpr int PaletteSize = 15;
using PaletteTable = std::array<float, PaletteSize>;

// Roles of the palette entries. The player window and the computer window
// read different roles from the same values.
namespace PaletteEntry {
inline constexpr int FirstShip = 0;    // player window: ship k is painted with entry k
inline constexpr int Miss = 0;         // computer window: a missed cell
inline constexpr int FleetStatus = 4;  // the status squares when the battle starts
inline constexpr int FirstPreview = 5; // preview of ship k is entry k + 5
inline constexpr int Red = 10;         // refused preview, hit cell, hit status square
inline constexpr int Header = 13;      // white header background
inline constexpr int HeaderHighlight = 14;
} // namespace PaletteEntry

inline constexpr PaletteTable PaletteValues = {
    16744576.0F, 33020.0F,  14000.0F, 56824.0F,       33333.0F,       16734576.0F, 33020.0F,    14220.0F,
    56803.0F,    323232.0F, 255.0F,   -2147483648.0F, -2147483648.0F, 16777215.0F, 16761024.0F,
};

// The system button-face reference (0x8000000F) as the decimal text it is kept in.
inline constexpr const char* ButtonFaceText = "-2147483633";

// The state both windows share for the whole run. A run plays one game, so
// nothing here is ever reset after start-up.
struct Module1 {
    Grid PlayerGrid{};
    Grid ComputerGrid{};
    bool PlayerTurn = false;
    PaletteTable Palette{};
    std::string DefaultCellColour;

    // Fills DefaultCellColour and the palette; run once by the player window's load.
    void InitPalette();

    // A palette entry as an applied colour.
    [[nodiscard]] Colour PaletteColour(int entry) const;
    // DefaultCellColour converted back to the colour it names.
    [[nodiscard]] Colour DefaultColour() const;
};
