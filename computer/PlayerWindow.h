#pragma once

#include "model/CellIndex.h"

class ColourBox;
class QPushButton;
class QWidget;

// The controls of the player window that the battle paints: the computer's
// shots land on its cells, the damage shows on its status squares and sunk
// markers, and the end of the game covers it with its splash again.
class PlayerWindow {
public:
    virtual ColourBox& PlayerCell(CellIndex cell) = 0;
    // Status square k (1..length, 1 rightmost) of ship number 1..5.
    virtual ColourBox& StatusSquare(int shipNumber, int k) = 0;
    // Sunk marker 0..4, of ship number marker + 1.
    virtual QWidget& SunkMarker(int marker) = 0;
    virtual QWidget& Splash() = 0;
    virtual QPushButton& StartButton() = 0;

protected:
    ~PlayerWindow() = default;
};
