#pragma once

#include "model/CellIndex.h"

// One turn of the battle, as the battle publishes it once the turn is over
// and before a won or lost game ends: the player's shot, what it hit or sank,
// the computer's ships still afloat, and the computer's reply (none after
// the winning shot).
struct TurnNews {
    int number = 0; // 1 for the game's first turn; 0 before any
    CellIndex shot = NoCell;
    bool hit = false;
    int sunk = 0;      // ship number of the computer's ship sunk, 0 for none
    int shipsLeft = 0; // the computer's ships still afloat
    CellIndex reply = NoCell;
    int replyShip = 0; // ship number of the player's ship hit, 0 for water
    int replySunk = 0; // ship number of the player's ship sunk, 0 for none
};
