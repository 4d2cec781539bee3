#pragma once

#include "model/CellIndex.h"
#include "model/Module1.h"
#include "model/Random.h"

#include <array>

// What the targeting needs of the battle: painting a shot on the player's
// board, and the damage accounting of a hit, which says whether the hit sank
// a ship; a sunk ship ends the hunt (EndHunt).
class TargetingHost {
public:
    virtual void PaintPlayerShot(CellIndex cell, bool hit) = 0;
    // True if the hit sank the ship.
    virtual bool DamagePlayerShip(CellIndex cell) = 0;

protected:
    ~TargetingHost() = default;
};

// The computer's reply to every shot of the player: exactly one shot at the
// player's board, chosen in one of three modes.
//  - search (lastHit 0): a random cell 1..99;
//  - probe (lastHit set, probeNeighbours): a random free neighbour of lastHit;
//  - follow (lastHit set, !probeNeighbours): along a line from lastHit,
//    reversing after a miss or at a cell that cannot be fired at, and falling
//    back to probing after three fruitless tries in one turn.
// The hunt fields are public: the tests and the soak read them.
class Targeting {
public:
    // Direction codes of the follow mode; reversal pairs Up/Down and Left/Right.
    enum Direction : int { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

    // The free neighbours of lastHit a probe draws from, in the order of the
    // draw; the slots behind them hold 0.
    struct Candidates {
        std::array<CellIndex, 4> candidates{};
        int candidateCount = 0;
    };

    Targeting(Module1& shared, RandomSource& random, TargetingHost& host);

    // One computer turn: fires one shot, and returns the cell fired at
    // (NoCell only when every cell has been fired at).
    CellIndex ComputerTurn();
    // A sunk ship ends the hunt; the next turn searches at random.
    void EndHunt();
    // What a probe would choose from now.
    [[nodiscard]] Candidates ProbeCandidates() const { return ListCandidates(FindFreeNeighbours()); }

    // Hunt state, carried from turn to turn.
    CellIndex lastHit = 0;
    bool probeNeighbours = false;
    int direction = None;
    int streak = 0;
    bool missedLast = false;
    int attempts = 0;
    // Shots fired, one per turn (shown in the defeat message).
    int computerShots = 0;

    // A search keeps redrawing cells fired at before; past this many draws it
    // takes the next free cell instead, so that no turn can run on for ever.
    static constexpr int MaxSearchDraws = 10000;

private:
    // The four neighbours of lastHit, and whether each may be probed.
    struct Neighbours {
        CellIndex belowCell = 0, aboveCell = 0, rightCell = 0, leftCell = 0;
        bool belowFree = false, aboveFree = false, rightFree = false, leftFree = false;
    };

    CellIndex TakeShot();
    CellIndex SearchShot();
    [[nodiscard]] CellIndex DrawSearchCell();
    CellIndex ProbeAroundHit();
    [[nodiscard]] Neighbours FindFreeNeighbours() const;
    [[nodiscard]] static Candidates ListCandidates(const Neighbours& around);
    void DirectionOfCandidate(CellIndex chosenCell, const Neighbours& around);
    CellIndex FireAtPlayerCell(CellIndex cell);
    CellIndex FollowDirection();
    [[nodiscard]] int NextCellInDirection() const;
    void ReverseDirection();
    [[nodiscard]] bool IsFree(int cell) const;

    Module1& shared_;
    RandomSource& random_;
    TargetingHost& host_;
};
