#pragma once

#include "model/Board.h"
#include "model/CellIndex.h"
#include "toolkit/ColourBox.h"
#include "toolkit/IndexedLabel.h"

#include <array>

// The board as both windows show it: the hundred cell labels, the column and
// row headers, the four blue strips and the four outline lines, laid out in
// twips. The window that builds it owns the widgets (they are its children).
struct BoardControls {
    std::array<IndexedLabel*, LastCell + 1> LBLCella{};             // slot 0 unused
    std::array<ColourBox*, board::HeaderCount> TXTIdendificatore{}; // column headers "1".."10"
    std::array<ColourBox*, board::HeaderCount> TXTIdeRiga{};        // row headers "A".."L"
    std::array<ColourBox*, board::StripCount> PCTSfondoGriglia{};
    std::array<ColourBox*, board::LineCount> Lines{};

    void Build(QWidget* window);
    // Every header to one colour: the headers start in the window colour and
    // are white once first painted.
    void PaintHeaders(Colour colour) const;
};
