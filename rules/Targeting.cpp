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

CellIndex Targeting::ComputerTurn() {
    // Counted once per turn: a redraw or a give-up inside the turn is not a
    // shot, and the defeat message must never report more shots than fired.
    ++computerShots;
    return TakeShot();
}

void Targeting::EndHunt() {
    lastHit = 0;
    streak = 0;
    direction = None;
    probeNeighbours = false;
}

CellIndex Targeting::TakeShot() {
    if (lastHit != 0) {
        return probeNeighbours ? ProbeAroundHit() : FollowDirection();
    }
    return SearchShot();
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

CellIndex Targeting::SearchShot() {
    streak = 0;
    const CellIndex cell = DrawSearchCell();
    if (cell == NoCell) {
        return NoCell; // every cell has been fired at: nothing is left to shoot
    }
    GridCell& target = shared_.PlayerGrid.at(static_cast<std::size_t>(cell));
    if (target.shipNumber != 0) {
        host_.PaintPlayerShot(cell, true);
        target.shot = true;
        lastHit = cell;
        probeNeighbours = true;
        if (host_.DamagePlayerShip(cell)) {
            EndHunt();
        }
    } else {
        target.shot = true;
        host_.PaintPlayerShot(cell, false);
        lastHit = 0;
        missedLast = false;
    }
    return cell;
}

CellIndex Targeting::ProbeAroundHit() {
    random_.Reseed();
    const Neighbours around = FindFreeNeighbours();
    const Candidates list = ListCandidates(around);
    if (list.candidateCount == 0) {
        // Every neighbour is off the board or fired at while the ship is still
        // afloat: the hunt has nowhere to go, so this turn's shot is a search.
        EndHunt();
        return SearchShot();
    }
    int index = static_cast<int>(std::floor(static_cast<double>(random_.Next()) * list.candidateCount));
    index = std::min(index, list.candidateCount - 1);
    const CellIndex chosenCell = list.candidates.at(static_cast<std::size_t>(index));
    DirectionOfCandidate(chosenCell, around);
    return FireAtPlayerCell(chosenCell);
}

Targeting::Neighbours Targeting::FindFreeNeighbours() const {
    const CellSplit at = SplitCellIndex(lastHit);
    Neighbours around;
    around.belowCell = static_cast<CellIndex>(CellBelow(lastHit));
    around.aboveCell = static_cast<CellIndex>(CellAbove(lastHit));
    around.rightCell = static_cast<CellIndex>(CellRight(lastHit));
    around.leftCell = static_cast<CellIndex>(CellLeft(lastHit));
    // Consecutive indices cross from row 10 of one column to row 1 of the
    // next: the row and column tests keep the neighbours on the real board.
    around.belowFree = IsFree(around.belowCell) && at.row != BoardSide;
    around.aboveFree = IsFree(around.aboveCell) && at.row != 1;
    around.rightFree = IsFree(around.rightCell) && at.column != BoardSide;
    around.leftFree = IsFree(around.leftCell) && at.column != 1;
    return around;
}

Targeting::Candidates Targeting::ListCandidates(const Neighbours& around) {
    Candidates list;
    const auto append = [&list](bool free, CellIndex cell) {
        if (free) {
            list.candidates.at(static_cast<std::size_t>(list.candidateCount++)) = cell;
        }
    };
    // The listing order, not the order of computation, decides the draw.
    append(around.rightFree, around.rightCell);
    append(around.leftFree, around.leftCell);
    append(around.belowFree, around.belowCell);
    append(around.aboveFree, around.aboveCell);
    return list;
}

void Targeting::DirectionOfCandidate(CellIndex chosenCell, const Neighbours& around) {
    if (chosenCell == around.rightCell) {
        direction = Right;
    } else if (chosenCell == around.leftCell) {
        direction = Left;
    } else if (chosenCell == around.belowCell) {
        direction = Down;
    } else if (chosenCell == around.aboveCell) {
        direction = Up;
    }
}

CellIndex Targeting::FireAtPlayerCell(CellIndex cell) {
    GridCell& target = shared_.PlayerGrid.at(static_cast<std::size_t>(cell));
    if (target.shipNumber != 0) {
        host_.PaintPlayerShot(cell, true);
        target.shot = true;
        probeNeighbours = false;
        missedLast = false;
        attempts = 0;
        if (host_.DamagePlayerShip(cell)) {
            EndHunt();
        }
        // After a sink this leaves streak at 1; the next search resets it.
        ++streak;
    } else {
        target.shot = true;
        host_.PaintPlayerShot(cell, false);
        attempts = 0;
        missedLast = true;
        streak = 0;
    }
    return cell;
}

CellIndex Targeting::FollowDirection() {
    for (;;) {
        ++attempts;
        if (attempts > FollowTries) {
            // Give up the line and probe around lastHit, in this same turn.
            probeNeighbours = true;
            return TakeShot();
        }
        if (missedLast) {
            ReverseDirection();
        }
        const int nextCell = NextCellInDirection();
        const bool blocked = !IsFree(nextCell);
        if (!blocked) {
            return FireAtPlayerCell(static_cast<CellIndex>(nextCell));
        }
        // A blocked target turns the line round but keeps streak, so the
        // next try lies as far out on the other side.
        ReverseDirection();
    }
}

int Targeting::NextCellInDirection() const {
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
    return lastHit + (streak + 1) * step;
}

void Targeting::ReverseDirection() {
    if (direction == Up || direction == Left) {
        ++direction;
    } else if (direction == Down || direction == Right) {
        --direction;
    }
}
