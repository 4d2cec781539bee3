#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

// A cell of the 10 x 10 board. The numbering runs down the columns:
// index = (column - 1) * 10 + row, so 1..10 is the leftmost column from top to
// bottom and 100 the bottom right corner. 0 means "no cell".
using CellIndex = std::int16_t;

inline constexpr int BoardSide = 10;
inline constexpr CellIndex FirstCell = 1;
inline constexpr CellIndex LastCell = 100;
inline constexpr CellIndex NoCell = 0;
// Tables indexed by cell keep slot 0 unused.
inline constexpr std::size_t CellSlots = LastCell + 1;

// The slot of a table for a cell, a ship number or a ship index: the game's
// tables are indexed as the game counts, from 0 or by number.
constexpr std::size_t Slot(int n) {
    return static_cast<std::size_t>(n);
}

constexpr bool IsOnBoard(int cell) {
    return cell >= FirstCell && cell <= LastCell;
}

// Row captions top to bottom: ten letters without J and K, so the tenth is L.
inline constexpr std::array<std::string_view, BoardSide> RowLetters = {"A", "B", "C", "D", "E",
                                                                       "F", "G", "H", "I", "L"};
inline constexpr std::array<std::string_view, BoardSide> ColumnNumbers = {"1", "2", "3", "4", "5",
                                                                          "6", "7", "8", "9", "10"};

// Column and row of a cell index. Deliberately not clamped: the fleet
// placement splits indices past 100 (101 is column 11, row 1) and the row is
// always 1..10 for any integer.
struct CellSplit {
    int column = 0;
    int row = 0;
};

constexpr CellSplit SplitCellIndex(int n) {
    // floor((n - 1) / 10) with the rounding toward minus infinity, also for n <= 0.
    const int numerator = n - 1;
    const int quotient = numerator >= 0 ? numerator / BoardSide : -((-numerator + BoardSide - 1) / BoardSide);
    const int column = quotient + 1;
    return {column, n - (column - 1) * BoardSide};
}

constexpr CellIndex CellAt(int column, int row) {
    return static_cast<CellIndex>((column - 1) * BoardSide + row);
}

// Neighbour arithmetic: one row is one index, one column is ten.
inline constexpr int RowStep = 1;
inline constexpr int ColumnStep = BoardSide;
constexpr int CellBelow(int n) {
    return n + RowStep;
}
constexpr int CellAbove(int n) {
    return n - RowStep;
}
constexpr int CellRight(int n) {
    return n + ColumnStep;
}
constexpr int CellLeft(int n) {
    return n - ColumnStep;
}

// A uniform draw r in [0, 1) as a cell: floor(r * 99) + 1, so 1..99. The last
// cell is never drawn; no ship of two or more cells can start there, and the
// computer's search reaches it only when nothing else is left.
inline constexpr int DrawnCells = LastCell - 1;
inline int CellFromDraw(float r) {
    return static_cast<int>(std::floor(static_cast<double>(r) * DrawnCells)) + 1;
}
