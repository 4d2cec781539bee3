/*
 * Checks the model's numbering, layout, palette, fleet and random source against literal expected
 * values, with no window involved. The cell tests come first because the geometry expectations
 * rest on the same column-by-column numbering. Each test builds the state it needs, so they can
 * run in any order.
 */
#include "model/Board.h"
#include "model/CellIndex.h"
#include "model/Colour.h"
#include "model/Module1.h"
#include "model/Random.h"
#include "model/Ships.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numeric>

namespace {

TEST(CellNumbering, SplitsRunDownTheColumnsAndAreNotClamped) {
    struct Case {
        int cell, column, row;
    };
    const Case cases[] = {
        {1, 1, 1},    {10, 1, 10},  {11, 2, 1}, {55, 6, 5}, {100, 10, 10},
        {101, 11, 1}, {105, 11, 5}, {0, 0, 10}, {-9, 0, 1}, {-10, -1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const CellSplit at = SplitCellIndex(c.cell);
        EXPECT_EQ(at.column, c.column);
        EXPECT_EQ(at.row, c.row);
    }
    // The table above gives samples; this sweep proves that splitting and rejoining are inverses,
    // also below 1 and above 100. Cell -10 splits into column -1, row 10. Plain C++ division
    // truncates toward zero and would give rows below 1 for such cells, which the range check
    // catches.
    for (int n = -50; n <= 150; ++n) {
        const int row = SplitCellIndex(n).row;
        ASSERT_TRUE(row >= 1 && row <= 10) << n;
        ASSERT_EQ(CellAt(SplitCellIndex(n).column, row), n);
    }
}

TEST(CellNumbering, RowLettersSkipJAndK) {
    EXPECT_EQ(RowLetters.at(8), "I");
    EXPECT_EQ(RowLetters.at(9), "L");
    EXPECT_EQ(ColumnNumbers.at(9), "10");
    // The neighbours: one row is one index, one column ten.
    EXPECT_EQ(CellBelow(10), 11); // runs on into the top of the next column
    EXPECT_EQ(CellAbove(45), 44);
    EXPECT_EQ(CellRight(45), 55);
    EXPECT_EQ(CellLeft(45), 35);
}

TEST(BoardGeometry, CellsFollowTheGridWithTheHandLaidExceptions) {
    EXPECT_EQ(board::CellRect(1), (TwipsRect{1095, 855, 255, 255}));
    // Cell 55 is column 6, row 5, hence five steps of 360 across and four of 375 down from cell 1.
    EXPECT_EQ(board::CellRect(55), (TwipsRect{1095 + 360 * 5, 855 + 375 * 4, 255, 255}));
    EXPECT_EQ(board::CellRect(9), (TwipsRect{1095, 3855, 255, 255}));
    // The tenth row lies 345 twips below the ninth, cell 33 15 twips left.
    EXPECT_EQ(board::CellRect(10).top, 4200);
    // A regular tenth row would start at 855 + 375 * 9 = 4230.
    EXPECT_EQ(board::CellRect(100), (TwipsRect{1095 + 360 * 9, 4200, 255, 255}));
    EXPECT_EQ(board::CellRect(33).left, 2160);
    EXPECT_EQ(board::CellRect(34).left, 2175);
}

TEST(BoardGeometry, HeadersHaveTheirOwnWidthsAndTops) {
    // Headers count from 0, unlike cells: index 9 is the tenth column, nine steps of 360 along.
    EXPECT_EQ(board::ColumnHeaderRect(0), (TwipsRect{1095, 480, 250, 285}));
    EXPECT_EQ(board::ColumnHeaderRect(6).width, 255);
    EXPECT_EQ(board::ColumnHeaderRect(9), (TwipsRect{1095 + 3240, 480, 270, 285}));
    EXPECT_EQ(board::RowHeaderRect(3), (TwipsRect{600, 1965, 270, 285}));
    EXPECT_EQ(board::RowHeaderRect(9), (TwipsRect{615, 4185, 270, 285}));
}

TEST(Palette, InitPaletteFillsTheFifteenValuesAndTheButtonFaceText) {
    Module1 shared;
    EXPECT_TRUE(shared.DefaultCellColour.empty());
    shared.InitPalette();
    const std::int64_t expected[PaletteSize] = {16744576, 33020,       14000,       56824,    33333,
                                                16734576, 33020,       14220,       56803,    323232,
                                                255,      -2147483648, -2147483648, 16777215, 16761024};
    for (int i = 0; i < PaletteSize; ++i) {
        EXPECT_EQ(std::llround(static_cast<double>(shared.Palette.at(static_cast<std::size_t>(i)))),
                  expected[i])
            << i;
    }
    EXPECT_EQ(shared.DefaultCellColour, "-2147483633");
    EXPECT_EQ(shared.DefaultColour(), ButtonFaceColour);
    // Ship 2's preview looks like the placed ship.
    EXPECT_EQ(shared.PaletteColour(6), shared.PaletteColour(1));
    // Red sits in the lowest byte: 192 + 192 * 256 + 255 * 65536 = 16761024, the table's last
    // entry.
    EXPECT_EQ(shared.PaletteColour(14), Rgb(192, 192, 255));
    EXPECT_EQ(shared.PaletteColour(4), Rgb(53, 130, 0));
    EXPECT_EQ(shared.PaletteColour(0), Rgb(128, 128, 255));
}

TEST(SharedState, StartsEmpty) {
    const Module1 shared;
    EXPECT_FALSE(shared.PlayerTurn);
    for (const GridCell& cell : shared.PlayerGrid) {
        EXPECT_EQ(cell.shipNumber, 0);
        EXPECT_FALSE(cell.shot);
    }
}

TEST(Ships, CatalogueLengthsAndCaptions) {
    EXPECT_EQ(Ships.at(4).optionCaption, "Porta-Aerei");
    EXPECT_EQ(Ships.at(4).menuCaption, "PortaAerei");
    const int cells = std::accumulate(Ships.begin(), Ships.end(), 0, [](int sum, const ShipInfo& ship) {
        return sum + ship.length;
    });
    EXPECT_EQ(cells, FleetCells);
    // The argument is the ship number, counted from 1, while Ships is indexed from 0: number 4 is
    // index 3.
    EXPECT_EQ(ShipLengthOf(4), 4);
}

TEST(Random, ClockSeededDrawsStayBelowOne) {
    ClockSeededRandom random;
    random.SeedFixed(7);
    // Each bound starts at the opposite end of the range, so the first draws replace both.
    float lowest = 1.0F;
    float highest = 0.0F;
    for (int i = 0; i < 200000; ++i) {
        const float r = random.Next();
        ASSERT_GE(r, 0.0F);
        ASSERT_LT(r, 1.0F);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    // Evenly spread draws would put about 200 of the 200000 in each outer thousandth; the fixed
    // seed makes the result repeatable.
    EXPECT_LT(lowest, 0.001F);
    EXPECT_GT(highest, 0.999F);
}

} // namespace
