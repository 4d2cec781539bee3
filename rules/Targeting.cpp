#include "rules/Targeting.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int FollowTries = 3;
} // namespace

Targeting::Targeting(Module1& shared, RandomSource& random, TargetingHost& host)
    : shared_(shared)
    , random_(random)
    , host_(host) {}

void Targeting::ComputerTurn() {
    // Counted once per turn: a redraw or a give-up inside the turn is not a
    // shot, and the defeat message must never report more shots than fired.
    ++computerShots;
    TakeShot();
}

void Targeting::EndHunt() {
    lastHit = 0;
    streak = 0;
    direction = None;
    probeNeighbours = false;
}

void Targeting::TakeShot() {
    if (lastHit != 0) {
        if (probeNeighbours) {
            ProbeAroundHit();
        } else {
            FollowDirection();
        }
        return;
    }
    SearchShot();
}

bool Targeting::IsFree(int cell) const {
    return IsOnBoard(cell) && !shared_.PlayerGrid.at(static_cast<std::size_t>(cell)).shot;
}

CellIndex Targeting::DrawSearchCell() {
    // The draw covers 1..99 only; cell 100 is reached by the hunt, or here when
    // nothing else is left, since redrawing could then never succeed.
    bool freeBelowLast = false;
    for (int cell = FirstCell; cell < LastCell; ++cell) {
        freeBelowLast = freeBelowLast || IsFree(cell);
    }
    if (!freeBelowLast) {
        return IsFree(LastCell) ? LastCell : NoCell;
    }
    int cell = NoCell;
    for (int draw = 0; draw < MaxSearchDraws; ++draw) {
        cell = CellFromDraw(random_.Next());
        if (IsFree(cell)) {
            return static_cast<CellIndex>(cell);
        }
    }
    while (!IsFree(cell)) {
        cell = cell % DrawnCells + 1;
    }
    return static_cast<CellIndex>(cell);
}

void Targeting::SearchShot() {
    streak = 0;
    const CellIndex cell = DrawSearchCell();
    if (cell == NoCell) {
        // Every cell has been fired at: nothing is left to shoot.
        shared_.PlayerTurn = true;
        return;
    }
    GridCell& target = shared_.PlayerGrid.at(static_cast<std::size_t>(cell));
    if (target.shipNumber != 0) {
        host_.PaintPlayerShot(cell, true);
        target.shot = true;
        lastHit = cell;
        shared_.PlayerTurn = true;
        probeNeighbours = true;
        if (host_.DamagePlayerShip(cell)) {
            EndHunt();
        }
    } else {
        target.shot = true;
        host_.PaintPlayerShot(cell, false);
        lastHit = 0;
        missedLast = false;
        shared_.PlayerTurn = true;
    }
}

void Targeting::ProbeAroundHit() {
    FindFreeNeighbours();
    ListCandidates();
    if (candidateCount == 0) {
        // Every neighbour is off the board or fired at while the ship is still
        // afloat: the hunt has nowhere to go, so this turn's shot is a search.
        EndHunt();
        SearchShot();
        return;
    }
    int index = static_cast<int>(std::floor(static_cast<double>(random_.Next()) * candidateCount));
    index = std::min(index, candidateCount - 1);
    chosenCell = candidates.at(static_cast<std::size_t>(index));
    DirectionOfCandidate();
    FireAtPlayerCell(chosenCell);
}

void Targeting::FindFreeNeighbours() {
    random_.Reseed();
    const CellSplit at = SplitCellIndex(lastHit);
    belowCell = static_cast<CellIndex>(CellBelow(lastHit));
    aboveCell = static_cast<CellIndex>(CellAbove(lastHit));
    rightCell = static_cast<CellIndex>(CellRight(lastHit));
    leftCell = static_cast<CellIndex>(CellLeft(lastHit));
    // Consecutive indices cross from row 10 of one column to row 1 of the
    // next: the row and column tests keep the neighbours on the real board.
    belowFree = IsFree(belowCell) && at.row != BoardSide;
    aboveFree = IsFree(aboveCell) && at.row != 1;
    rightFree = IsFree(rightCell) && at.column != BoardSide;
    leftFree = IsFree(leftCell) && at.column != 1;
}

void Targeting::ListCandidates() {
    candidates.fill(0);
    candidateCount = 0;
    const auto append = [this](bool free, CellIndex cell) {
        if (free) {
            candidates.at(static_cast<std::size_t>(candidateCount++)) = cell;
        }
    };
    // The listing order, not the order of computation, decides the draw.
    append(rightFree, rightCell);
    append(leftFree, leftCell);
    append(belowFree, belowCell);
    append(aboveFree, aboveCell);
}

void Targeting::DirectionOfCandidate() {
    if (chosenCell == rightCell) {
        direction = Right;
    } else if (chosenCell == leftCell) {
        direction = Left;
    } else if (chosenCell == belowCell) {
        direction = Down;
    } else if (chosenCell == aboveCell) {
        direction = Up;
    }
}

void Targeting::FireAtPlayerCell(CellIndex cell) {
    GridCell& target = shared_.PlayerGrid.at(static_cast<std::size_t>(cell));
    if (target.shipNumber != 0) {
        host_.PaintPlayerShot(cell, true);
        target.shot = true;
        probeNeighbours = false;
        missedLast = false;
        attempts = 0;
        shared_.PlayerTurn = true;
        if (host_.DamagePlayerShip(cell)) {
            EndHunt();
        }
        // After a sink this leaves streak at 1; the next search resets it.
        ++streak;
    } else {
        target.shot = true;
        host_.PaintPlayerShot(cell, false);
        attempts = 0;
        shared_.PlayerTurn = true;
        missedLast = true;
        streak = 0;
    }
}

void Targeting::FollowDirection() {
    for (;;) {
        ++attempts;
        if (attempts > FollowTries) {
            // Give up the line and probe around lastHit, in this same turn.
            probeNeighbours = true;
            TakeShot();
            return;
        }
        if (missedLast) {
            ReverseDirection();
        }
        blocked = false;
        NextCellInDirection();
        if (IsFree(nextCell)) {
            FireAtPlayerCell(static_cast<CellIndex>(nextCell));
        } else {
            blocked = true;
        }
        if (!blocked) {
            return;
        }
        // A blocked target turns the line round but keeps streak, so the
        // next try lies as far out on the other side.
        ReverseDirection();
    }
}

void Targeting::NextCellInDirection() {
    int step = 0;
    switch (direction) {
    case Up:
        step = -RowStep;
        break;
    case Down:
        step = RowStep;
        break;
    case Left:
        step = -ColumnStep;
        break;
    case Right:
        step = ColumnStep;
        break;
    default:
        break; // no line: the target is lastHit itself, which counts as blocked
    }
    nextCell = lastHit + (streak + 1) * step;
}

void Targeting::ReverseDirection() {
    if (direction == Up || direction == Left) {
        ++direction;
    } else if (direction == Down || direction == Right) {
        --direction;
    }
}
