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
    void DrawOrientation(RandomSource& random);
    void TryPlaceAcross();
    void TryPlaceDown();
    void CheckFleetOverlap();
    void CommitComputerFleet(Grid& grid) const;

    std::array<ShipCells, FleetSize> computerFleet{};
    std::array<CellIndex, static_cast<std::size_t>(FleetSize) * LongestShip> fleetCells{};
    bool vertical = false;
    bool placementFailed = false;
    bool overlapFound = false;
    bool offBoard = false;

    // The attempt under way.
    int ship_ = 0;
    int length_ = 0;
    CellIndex startCell_ = 0;
    CellSplit start_;
};
