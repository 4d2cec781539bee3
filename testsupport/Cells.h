#pragma once

#include "model/CellIndex.h"
#include "model/Module1.h"

#include <vector>

// Cells the tests pick by what lies on them, and the draws that aim the
// computer at a cell.

// The cells of a fleet table that hold a ship (ships true) or water, in order.
inline std::vector<int> CellsWith(const Grid& grid, bool ships) {
    std::vector<int> cells;
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        if ((grid.at(Slot(cell)).shipNumber != 0) == ships) {
            cells.push_back(cell);
        }
    }
    return cells;
}

// The uniform draw that CellFromDraw turns into this cell (1..99): a search
// shot, or a start cell of the computer's fleet.
inline float DrawFor(int cell) {
    return (static_cast<float>(cell) - 0.5F) / static_cast<float>(DrawnCells);
}
