#pragma once

#include "model/CellIndex.h"
#include "model/Module1.h"
#include "model/Random.h"
#include "model/Ships.h"

#include <array>

// The computer's random layout of its five ships: a rejection loop that, ship
// by ship, draws an orientation and a start cell and redraws until the ship
// lies wholly on the board and shares no cell with the ships laid before it.
// Ships may touch; they never share a cell.
class ComputerFleet {
public:
    using ShipCells = std::array<CellIndex, LongestShip>; // 0 = empty slot

    static constexpr std::array<int, FleetSize> shipLengths = ShipLengths;

    // Lays out all five ships and writes their numbers into grid, which must
    // hold no ship yet. Reseeds the generator once.
    void PlaceComputerFleet(RandomSource& random, Grid& grid);

    [[nodiscard]] const std::array<ShipCells, FleetSize>& Cells() const { return computerFleet; }

private:
    // One attempt at laying ship i: its index, length and start cell, and the
    // start's column and row.
    struct Attempt {
        int ship = 0;
        int length = 0;
        CellIndex startCell = 0;
        CellSplit start;
    };
    // What CheckFleetOverlap finds among the ships laid so far.
    struct Overlap {
        bool overlapFound = false;
        bool offBoard = false;
    };

    // True for down a column (step 1), false for across (step 10).
    [[nodiscard]] static bool DrawOrientation(RandomSource& random);
    // Each lays the ship into computerFleet and returns true, or returns
    // false (placementFailed) with nothing written.
    [[nodiscard]] bool TryPlaceAcross(const Attempt& attempt);
    [[nodiscard]] bool TryPlaceDown(const Attempt& attempt);
    [[nodiscard]] Overlap CheckFleetOverlap(int ship) const;
    void CommitComputerFleet(Grid& grid) const;

    std::array<ShipCells, FleetSize> computerFleet{};
};
