#pragma once

#include "model/CellIndex.h"
#include "model/Colour.h"
#include "model/Ships.h"
#include "rules/ScreenTables.h"

#include <array>

// What the computer window shows, as the battle last set it.
struct ComputerScreen {
    // What the player knows of each cell: only a shot tells.
    enum class Mark { NotFiredAt, Hit, Miss };

    std::array<Colour, CellSlots> cellColour = AllShowing<CellSlots>(ButtonFaceColour);
    std::array<Mark, CellSlots> cellMark{};
    std::array<Colour, BoardSide> columnHeader = AllShowing<BoardSide>(WindowBackgroundColour);
    std::array<Colour, BoardSide> rowHeader = AllShowing<BoardSide>(WindowBackgroundColour);
    // Sunk markers by ship number (slot 0 unused).
    std::array<bool, ShipNumberSlots> sunkMarker{};
    bool windowVisible = false;
};

class ComputerView {
public:
    virtual void CellChanged(CellIndex cell) = 0;
    virtual void HeadersChanged() = 0;
    virtual void MarkersChanged() = 0;
    // Shown by "Ok", hidden by the end of the game.
    virtual void VisibilityChanged() = 0;

protected:
    ~ComputerView() = default;
};
