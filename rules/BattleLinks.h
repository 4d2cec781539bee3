#pragma once

#include "model/CellIndex.h"
#include "model/Colour.h"

// How the two sides of the game reach each other: by what they mean, never by
// each other's controls.

// What the battle shows on the player's side: the computer's shots on the
// player's board, the damage on its fleet status, and the end screen.
class PlayerSide {
public:
    virtual void ShowShot(CellIndex cell, Colour colour) = 0;
    // Status square k (1..length, 1 rightmost) of ship number n.
    virtual void ShowDamage(int shipNumber, int square, Colour colour) = 0;
    virtual void ShowSunk(int shipNumber) = 0;
    // The splash again, its button now reading "Fine".
    virtual void ShowEnd() = 0;

protected:
    ~PlayerSide() = default;
};

// What the player's side asks of the computer window. The first question
// creates the window, hidden, and lays out the computer's fleet before it
// answers.
class ComputerSide {
public:
    [[nodiscard]] virtual bool ComputerWindowVisible() = 0;
    virtual void ShowComputerWindow() = 0;

protected:
    ~ComputerSide() = default;
};
