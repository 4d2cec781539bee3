#include "rules/ComputerFleet.h"
#include "testsupport/Cells.h"
#include "testsupport/ScriptedRandom.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

// Over many seeds: 17 cells, each ship its length in one straight line of
// consecutive rows or columns, no shared cell, and cell 100 reachable.
TEST(ComputerFleet, EveryLayoutIsAValidFleet) {
    bool cell100Covered = false;
    std::set<int> starts;
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
        ClockSeededRandom random;
        random.SeedFixed(seed);
        Grid grid{};
        ComputerFleet fleet;
        fleet.PlaceComputerFleet(random, grid);

        int covered = 0;
        for (int cell = 0; cell <= LastCell; ++cell) {
            const int n = grid.at(static_cast<std::size_t>(cell)).shipNumber;
            ASSERT_TRUE(n >= 0 && n <= 5);
            ASSERT_FALSE(grid.at(static_cast<std::size_t>(cell)).shot);
            covered += n != 0 ? 1 : 0;
        }
        ASSERT_EQ(grid.at(0).shipNumber, 0);
        ASSERT_EQ(covered, FleetCells) << "seed " << seed;

        for (int s = 0; s < FleetSize; ++s) {
            const auto& cells = fleet.Cells().at(static_cast<std::size_t>(s));
            const int length = ComputerFleet::shipLengths.at(static_cast<std::size_t>(s));
            const CellSplit first = SplitCellIndex(cells.at(0));
            const CellSplit last = SplitCellIndex(cells.at(static_cast<std::size_t>(length - 1)));
            const bool down = first.column == last.column && last.row - first.row == length - 1;
            const bool across = first.row == last.row && last.column - first.column == length - 1;
            ASSERT_TRUE(down || across) << "seed " << seed << " ship " << s;
            for (int k = 0; k < LongestShip; ++k) {
                const CellIndex cell = cells.at(static_cast<std::size_t>(k));
                if (k >= length) {
                    ASSERT_EQ(cell, 0);
                    continue;
                }
                ASSERT_EQ(cell, cells.at(0) + k * (down ? 1 : 10));
                ASSERT_EQ(grid.at(static_cast<std::size_t>(cell)).shipNumber, s + 1);
                cell100Covered = cell100Covered || cell == 100;
            }
            starts.insert(cells.at(0));
        }
    }
    EXPECT_TRUE(cell100Covered);
    EXPECT_EQ(starts.count(100), 0U);
}

// Scripted draws: orientation, then start cell. An across ship that would end
// past cell 100 and a down ship that would run past row 10 are both redrawn.
TEST(ComputerFleet, RefusedAttemptsAreDrawnAgain) {
    ScriptedRandom random;
    random.script = {
        0.5F, DrawFor(10), // ship 0 down from 10: its end, 11, is in the next column
        0.5F, DrawFor(9),  // ship 0 down from 9: 9, 10
        0.9F, DrawFor(91), // ship 1 across from 91: ends at 111
        0.9F, DrawFor(9),  // ship 1 across from 9: overlaps ship 0
        0.9F, DrawFor(1),  // ship 1 across: 1, 11, 21
        0.5F, DrawFor(2),  // ship 2 down: 2, 3, 4
        0.9F, DrawFor(61), // ship 3 across: 61, 71, 81, 91
        0.9F, DrawFor(90), // ship 4 across from 90: off the board
        0.5F, DrawFor(95), // ship 4 down from 95: 95..99 (may touch, never share)
    };
    Grid grid{};
    ComputerFleet fleet;
    fleet.PlaceComputerFleet(random, grid);
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_TRUE(random.script.empty());
    using Cells = ComputerFleet::ShipCells;
    EXPECT_EQ(fleet.Cells().at(0), (Cells{9, 10, 0, 0, 0}));
    EXPECT_EQ(fleet.Cells().at(1), (Cells{1, 11, 21, 0, 0}));
    EXPECT_EQ(fleet.Cells().at(2), (Cells{2, 3, 4, 0, 0}));
    EXPECT_EQ(fleet.Cells().at(3), (Cells{61, 71, 81, 91, 0}));
    EXPECT_EQ(fleet.Cells().at(4), (Cells{95, 96, 97, 98, 99}));
}

} // namespace
