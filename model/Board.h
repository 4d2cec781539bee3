#pragma once

#include "model/CellIndex.h"

// Where the board's controls lie, in twips (1/1440 inch, 15 to the pixel at
// 96 dpi), left and top relative to the window. Both windows share this
// geometry.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

struct TwipsLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

namespace board {

inline constexpr int HeaderCount = BoardSide;
inline constexpr int StripCount = 4;
inline constexpr int LineCount = 4;

// The label of cell 1..100. The tenth row sits 30 twips higher than the
// regular spacing would put it, and cell 33 15 twips further left: the board
// was laid out by hand.
TwipsRect CellRect(CellIndex cell);
// Column header k (0..9), captioned k + 1.
TwipsRect ColumnHeaderRect(int k);
// Row header k (0..9), captioned A..I, L.
TwipsRect RowHeaderRect(int k);
// The four blue strips around the board: bottom, right, top, left.
TwipsRect StripRect(int k);
// The four outline lines: right, top, left, bottom.
TwipsLine OutlineLine(int k);

// 0x00BBGGRR colour of the strips.
inline constexpr unsigned StripColour = 16744576U;

} // namespace board
