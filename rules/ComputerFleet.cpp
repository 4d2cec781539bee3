/*
 * Lays a random fleet by trial and error, one ship after another. Each attempt draws an
 * orientation and a start cell, writes the run into the ship's row of computerFleet if it fits the
 * board, and is then compared with the ships already laid; a clash empties the row and the same
 * ship is drawn again. The grid is touched only at the end, when the whole fleet stands, so it
 * never holds a rejected position.
 */
#include "rules/ComputerFleet.h"

void ComputerFleet::PlaceComputerFleet(RandomSource& random, Grid& grid) {
    random.Reseed();
    int ship = 0;
    while (ship < FleetSize) {
        const bool vertical = DrawOrientation(random);
        Attempt attempt;
        attempt.ship = ship;
        attempt.startCell = static_cast<CellIndex>(CellFromDraw(random.Next()));
        attempt.length = shipLengths.at(static_cast<std::size_t>(ship));
        attempt.start = SplitCellIndex(attempt.startCell);
        const bool placementFailed = !(vertical ? TryPlaceDown(attempt) : TryPlaceAcross(attempt));
        // A failed attempt counts as an overlap, and the fleet is not checked.
        const Overlap overlap = placementFailed ? Overlap{true, false} : CheckFleetOverlap(ship);
        if (overlap.overlapFound || overlap.offBoard) {
            computerFleet.at(static_cast<std::size_t>(ship)).fill(0);
            continue;
        }
        ++ship;
    }
    CommitComputerFleet(grid);
}

bool ComputerFleet::DrawOrientation(RandomSource& random) {
    // Rounded half to even: up to 0.5 inclusive runs down a column.
    return random.Next() <= 0.5F;
}

bool ComputerFleet::TryPlaceAcross(const Attempt& attempt) {
    const int endCell = attempt.startCell + ColumnStep * (attempt.length - 1);
    // Steps of 10 keep the row, so a run past the last column shows up in the LastCell test.
    if (SplitCellIndex(endCell).row != attempt.start.row || endCell > LastCell) {
        return false;
    }
    auto& cells = computerFleet.at(static_cast<std::size_t>(attempt.ship));
    for (int k = 0; k < attempt.length; ++k) {
        cells.at(static_cast<std::size_t>(k)) = static_cast<CellIndex>(attempt.startCell + ColumnStep * k);
    }
    return true;
}

bool ComputerFleet::TryPlaceDown(const Attempt& attempt) {
    // With ten rows to a column, a ship of 4 from cell 8 would end on 11, in the next column, and
    // is refused.
    const int endCell = attempt.startCell + attempt.length - 1;
    // Past row 10 the run would carry on at the top of the next column.
    if (SplitCellIndex(endCell).column != attempt.start.column || endCell > LastCell) {
        return false;
    }
    auto& cells = computerFleet.at(static_cast<std::size_t>(attempt.ship));
    for (int k = 0; k < attempt.length; ++k) {
        cells.at(static_cast<std::size_t>(k)) = static_cast<CellIndex>(attempt.startCell + RowStep * k);
    }
    return true;
}

ComputerFleet::Overlap ComputerFleet::CheckFleetOverlap(int ship) const {
    // The cell slots of ships 0..ship, five per ship; the entries behind them are 0.
    std::array<CellIndex, static_cast<std::size_t>(FleetSize) * LongestShip> fleetCells{};
    std::size_t n = 0;
    for (int s = 0; s <= ship; ++s) {
        for (const CellIndex cell : computerFleet.at(static_cast<std::size_t>(s))) {
            fleetCells.at(n++) = cell;
        }
    }
    Overlap overlap;
    for (std::size_t p = 0; p < fleetCells.size(); ++p) {
        for (std::size_t q = p + 1; q < fleetCells.size(); ++q) {
            // Zeros are empty slots and would match each other, so they are left out; testing q
            // alone is enough, because equality then makes p nonzero too.
            if (fleetCells.at(q) != 0 && fleetCells.at(q) == fleetCells.at(p)) {
                overlap.overlapFound = true;
            }
            if (fleetCells.at(q) > LastCell) {
                overlap.offBoard = true;
            }
        }
    }
    return overlap;
}

void ComputerFleet::CommitComputerFleet(Grid& grid) const {
    for (int s = 0; s < FleetSize; ++s) {
        for (const CellIndex cell : computerFleet.at(static_cast<std::size_t>(s))) {
            // Shorter ships leave zeros in their row, and this test keeps them out of the grid.
            if (IsOnBoard(cell)) {
                grid.at(static_cast<std::size_t>(cell)).shipNumber =
                    static_cast<std::int16_t>(ShipNumberOf(s));
            }
        }
    }
}
