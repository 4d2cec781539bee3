/*
 * Turns a cell or zero-based index into fixed twip geometry, by pitch arithmetic for cells and
 * column headers and by tables for the rest, where at() throws on an index out of range.
 */
#include "model/Board.h"

#include <array>

namespace board {
namespace {

constexpr int CellLeft0 = 1095;
constexpr int CellTop0 = 855;
constexpr int CellPitchX = 360;
constexpr int CellPitchY = 375;
constexpr int CellSide = 255;
constexpr int TenthRowTop = 4200;

// Listed rather than computed, since the steps between rows vary from 345 to 405 twips.
constexpr std::array<int, HeaderCount> RowHeaderTops = {855,  1215, 1560, 1965, 2340,
                                                        2715, 3090, 3465, 3840, 4185};

} // namespace

TwipsRect CellRect(CellIndex cell) {
    const CellSplit at = SplitCellIndex(cell);
    int left = CellLeft0 + CellPitchX * (at.column - 1);
    int top = CellTop0 + CellPitchY * (at.row - 1);
    if (at.row == BoardSide) {
        top = TenthRowTop;
    }
    // Column 4, row 3: the pitch alone would give 1095 + 360 * 3 = 2175.
    if (cell == 33) {
        left = 2160;
    }
    return {left, top, CellSide, CellSide};
}

// k is not range-checked; k = 9 gives left 4335, in line with the cells of column 10.
TwipsRect ColumnHeaderRect(int k) {
    int width = 250;
    if (k == 6) {
        width = 255;
    } else if (k == 9) {
        width = 270;
    }
    return {CellLeft0 + CellPitchX * k, 480, width, 285};
}

TwipsRect RowHeaderRect(int k) {
    return {k == 3 ? 600 : 615, RowHeaderTops.at(static_cast<std::size_t>(k)), 270, 285};
}

TwipsRect StripRect(int k) {
    constexpr std::array<TwipsRect, StripCount> strips = {{
        {240, 4800, 4695, 30},
        {4920, 120, 30, 4695},
        {240, 120, 4695, 30},
        {240, 120, 30, 4695},
    }};
    return strips.at(static_cast<std::size_t>(k));
}

TwipsLine OutlineLine(int k) {
    constexpr std::array<TwipsLine, LineCount> lines = {{
        {4680, 360, 4680, 4560},
        {4680, 360, 480, 360},
        {480, 360, 480, 4560},
        {480, 4560, 4680, 4560},
    }};
    return lines.at(static_cast<std::size_t>(k));
}

} // namespace board
