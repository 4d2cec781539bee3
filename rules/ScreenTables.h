#pragma once

#include "model/CellIndex.h"
#include "model/Colour.h"

#include <array>
#include <cstddef>

// A table of what N controls show, all alike to begin with.
template <std::size_t N> constexpr std::array<Colour, N> AllShowing(Colour colour) {
    std::array<Colour, N> table{};
    table.fill(colour);
    return table;
}

// What a board shows, on either window: its cells' colours (slot 0 unused)
// and its headers, which start in the window colour and are white once first
// painted.
struct BoardScreen {
    std::array<Colour, CellSlots> cellColour = AllShowing<CellSlots>(ButtonFaceColour);
    std::array<Colour, BoardSide> columnHeader = AllShowing<BoardSide>(WindowBackgroundColour);
    std::array<Colour, BoardSide> rowHeader = AllShowing<BoardSide>(WindowBackgroundColour);

    // False if the cell shows that colour already: nothing to render again.
    bool PaintCell(int cell, Colour colour) {
        Colour& shown = cellColour.at(Slot(cell));
        if (shown == colour) {
            return false;
        }
        shown = colour;
        return true;
    }
    void PaintHeaders(Colour colour) {
        columnHeader.fill(colour);
        rowHeader.fill(colour);
    }
    // Every header plain, but those of the cell's column and row.
    void HighlightHeaders(CellSplit at, Colour plain, Colour highlight) {
        PaintHeaders(plain);
        columnHeader.at(Slot(at.column - 1)) = highlight;
        rowHeader.at(Slot(at.row - 1)) = highlight;
    }
};

// The view of a screen while no window is attached: the changes go nowhere.
template <class View> View& NoView() {
    struct Nowhere final : View {};
    static Nowhere nowhere;
    return nowhere;
}
