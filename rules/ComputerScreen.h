#pragma once

#include "model/CellIndex.h"
#include "model/Colour.h"
#include "model/Ships.h"

#include <array>

// What the computer window shows, as the battle last set it.
struct ComputerScreen {
    // What the player knows of each cell: only a shot tells.
    enum class Mark { NotFiredAt, Hit, Miss };

    std::array<Colour, CellSlots> cellColour = [] {
        std::array<Colour, CellSlots> colours{};
        colours.fill(ButtonFaceColour);
        return colours;
    }();
    std::array<Mark, CellSlots> cellMark{};
    std::array<Colour, BoardSide> columnHeader = WindowColours();
    std::array<Colour, BoardSide> rowHeader = WindowColours();
    // Sunk markers by ship number (slot 0 unused).
    std::array<bool, ShipNumberSlots> sunkMarker{};
    bool windowVisible = false;

private:
    static constexpr std::array<Colour, BoardSide> WindowColours() {
        std::array<Colour, BoardSide> colours{};
        colours.fill(WindowBackgroundColour);
        return colours;
    }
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
