#pragma once

#include "model/CellIndex.h"
#include "model/Colour.h"
#include "model/Ships.h"
#include "rules/ScreenTables.h"

#include <array>

// What the computer window shows, as the battle last set it.
struct ComputerScreen : BoardScreen {
    // What the player knows of a cell: only a shot tells.
    enum class Mark { NotFiredAt, Hit, Miss };

    // Sunk markers by ship number (slot 0 unused).
    std::array<bool, ShipNumberSlots> sunkMarker{};
    bool windowVisible = false;
};

class ComputerView {
public:
    virtual void CellChanged(CellIndex /*cell*/) {}
    virtual void HeadersChanged() {}
    virtual void MarkersChanged() {}
    // Shown by "Ok", hidden by the end of the game.
    virtual void VisibilityChanged() {}
    // A turn is over: the battle's LastTurn tells it. A turn that wins or
    // loses the game is told before the game ends.
    virtual void TurnPlayed() {}

protected:
    ~ComputerView() = default;
};
