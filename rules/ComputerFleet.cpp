/*
 * Draws a direction and a start cell for one ship at a time, writes the ship's cells into its row
 * of computerFleet and compares them with the rows before it. A refused attempt clears that row
 * and the same ship is drawn again. The helpers hand their input and verdicts on through members,
 * so the order draw, split, try, check matters. The grid is written once, after the last ship
 * fits.
 */
#include "rules/ComputerFleet.h"

void ComputerFleet::PlaceComputerFleet(RandomSource& random, Grid& grid) {
    random.Reseed();
    ship_ = 0;
    while (ship_ < FleetSize) {
        DrawOrientation(random);
        startCell_ = static_cast<CellIndex>(CellFromDraw(random.Next()));
        length_ = shipLengths.at(static_cast<std::size_t>(ship_));
        start_ = SplitCellIndex(startCell_);
        placementFailed = true;
        if (vertical) {
            TryPlaceDown();
        } else {
            TryPlaceAcross();
        }
        overlapFound = false;
        offBoard = false;
        // A failed try wrote no cells, so there is nothing to compare; overlapFound then only
        // signals the retry.
        if (placementFailed) {
            overlapFound = true;
        } else {
            CheckFleetOverlap();
        }
        if (overlapFound || offBoard) {
            computerFleet.at(static_cast<std::size_t>(ship_)).fill(0);
            continue;
        }
        ++ship_;
    }
    CommitComputerFleet(grid);
}

void ComputerFleet::DrawOrientation(RandomSource& random) {
    // Rounded half to even: up to 0.5 inclusive runs down a column.
    vertical = random.Next() <= 0.5F;
}

void ComputerFleet::TryPlaceAcross() {
    // From cell 85 a ship of length 4 would end at 85 + 10 * 3 = 115, past the last cell, and is
    // refused.
    const int endCell = startCell_ + ColumnStep * (length_ - 1);
    if (SplitCellIndex(endCell).row != start_.row || endCell > LastCell) {
        return;
    }
    placementFailed = false;
    auto& cells = computerFleet.at(static_cast<std::size_t>(ship_));
    for (int k = 0; k < length_; ++k) {
        cells.at(static_cast<std::size_t>(k)) = static_cast<CellIndex>(startCell_ + ColumnStep * k);
    }
}

void ComputerFleet::TryPlaceDown() {
    // From cell 17 a ship of length 4 ends at 20 and fits; from 18 it ends at 21, in the next
    // column, and is refused.
    const int endCell = startCell_ + length_ - 1;
    // Past row 10 the run would carry on at the top of the next column.
    if (SplitCellIndex(endCell).column != start_.column || endCell > LastCell) {
        return;
    }
    placementFailed = false;
    auto& cells = computerFleet.at(static_cast<std::size_t>(ship_));
    for (int k = 0; k < length_; ++k) {
        cells.at(static_cast<std::size_t>(k)) = static_cast<CellIndex>(startCell_ + RowStep * k);
    }
}

void ComputerFleet::CheckFleetOverlap() {
    offBoard = false;
    fleetCells.fill(0);
    std::size_t n = 0;
    for (int s = 0; s <= ship_; ++s) {
        for (const CellIndex cell : computerFleet.at(static_cast<std::size_t>(s))) {
            fleetCells.at(n++) = cell;
        }
    }
    for (std::size_t p = 0; p < fleetCells.size(); ++p) {
        for (std::size_t q = p + 1; q < fleetCells.size(); ++q) {
            // Empty slots hold 0 and would match one another, so zeros do not count as an overlap.
            if (fleetCells.at(q) != 0 && fleetCells.at(q) == fleetCells.at(p)) {
                overlapFound = true;
            }
            if (fleetCells.at(q) > LastCell) {
                offBoard = true;
            }
        }
    }
}

void ComputerFleet::CommitComputerFleet(Grid& grid) const {
    for (int s = 0; s < FleetSize; ++s) {
        for (const CellIndex cell : computerFleet.at(static_cast<std::size_t>(s))) {
            // Ships shorter than the longest leave slots at 0, which are skipped here.
            if (IsOnBoard(cell)) {
                grid.at(static_cast<std::size_t>(cell)).shipNumber =
                    static_cast<std::int16_t>(ShipNumberOf(s));
            }
        }
    }
}
