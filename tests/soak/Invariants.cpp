// The rules of the fleets: their shapes, their cells on the boards, and the
// placement's own bookkeeping. The battle's rules are in InvariantsBattle.cpp.
#include "Invariants.h"

#include "Names.h"

#include <algorithm>
#include <sstream>

// Prints all the slots, the unused ones too, so that stray values past a ship's length show up: a
// ship of three reads {75, 85, 95, 0, 0}.
std::string DescribeCells(const std::array<CellIndex, LongestShip>& cells) {
    std::ostringstream text;
    text << '{';
    for (std::size_t k = 0; k < cells.size(); ++k) {
        text << (k == 0 ? "" : ", ") << cells.at(k);
    }
    text << '}';
    return text.str();
}

// Returns the first fault found, or an empty string for a sound ship. The cells may be in any
// order, but the length must be at least 2 and at most LongestShip, because the direction is taken
// from the first two cells.
std::string ShapeFault(const std::array<CellIndex, LongestShip>& cells, int length) {
    std::array<int, LongestShip> on{};
    std::size_t count = 0;
    for (int k = 0; k < LongestShip; ++k) {
        const int cell = cells.at(Slot(k));
        if (k < length && !IsOnBoard(cell)) {
            return "slot " + std::to_string(k) + " holds " + std::to_string(cell) + ", not a cell";
        }
        // Unused slots must hold NoCell; a leftover cell there is a fault even if the ship itself
        // is sound.
        if (k >= length && cell != NoCell) {
            return "slot " + std::to_string(k) + " past its length holds " + std::to_string(cell);
        }
        if (k < length) {
            on.at(count++) = cell;
        }
    }
    // At most five cells: an insertion sort.
    for (std::size_t k = 1; k < count; ++k) {
        // Sorted upwards, a ship stored from either end gives the same positive step.
        for (std::size_t j = k; j > 0 && on.at(j - 1) > on.at(j); --j) {
            std::swap(on.at(j - 1), on.at(j));
        }
    }
    // The first two cells set the step that all the others must keep: 75, 85, 95 gives 10 and then
    // 10 again. A cell held twice gives a step of 0 and fails here or in the loop below.
    const int step = on.at(1) - on.at(0);
    if (step != RowStep && step != ColumnStep) {
        return "its cells are not neighbours";
    }
    for (std::size_t k = 1; k < count; ++k) {
        if (on.at(k) - on.at(k - 1) != step) {
            return "its cells are not in one line";
        }
    }
    // Cells 9, 10, 11 are evenly spaced but lie in columns 1 and 2. Only steps down a column need
    // this test, since a ship running off sideways gets a number past the last cell and has failed
    // already.
    if (step == RowStep && SplitCellIndex(on.front()).column != SplitCellIndex(on.at(count - 1)).column) {
        return "it runs over the bottom edge into the next column";
    }
    return {};
}

// Starts at FirstCell because entry 0 is no cell. A grid without any ship also counts as sunk, so
// the answer means something only once a fleet is on it.
bool FleetSunk(const Grid& grid) {
    return std::none_of(grid.begin() + FirstCell, grid.end(), [](const GridCell& cell) {
        return cell.shipNumber != 0 && !cell.shot;
    });
}

Invariants::Invariants(ShownGame& game)
    : game_(game) {}

// Only records the rule; the checks go on, and one event can report several.
void Invariants::Break(std::string rule) {
    broken_.push_back(std::move(rule));
}

// To be called once after each event. CheckClicks must come first, as it sets firedAt_, droppedAt_
// and movedShip_, which later checks read. The "before" copies are renewed only after all checks
// have compared against them, and the clicks are forgotten last, so that the next event sees only
// its own.
std::vector<std::string> Invariants::AfterEvent(const EventFacts& facts) {
    broken_.clear();
    endedThisEvent_ = false;
    const Battle* computer = game_.Computer();
    CheckClicks(facts);
    CheckPlacedFleet();
    CheckBoardsMatchFleets(computer);
    CheckPlacementBoard();
    CheckShots(computer);
    CheckMessages();
    CheckCounters(computer);
    CheckColours(computer);
    CheckScreens(computer);

    playerBefore_ = game_.Shared().PlayerGrid;
    computerBefore_ = game_.Shared().ComputerGrid;
    for (int ship = 0; ship < FleetSize; ++ship) {
        placedBefore_.at(Slot(ship)) = game_.Player().PlacedShip(ship).placed;
    }
    game_.ForgetClicks();
    return broken_;
}

void Invariants::CheckClicks(const EventFacts& facts) {
    // A cell gets a click when the pointer is pressed and let go over it, and
    // for nothing else: not for a drag, a right click or a click elsewhere.
    const auto check = [this, &facts](const std::vector<CellIndex>& seen, CellIndex meant,
                                      const char* board) {
        if (seen.size() > 1) {
            Break("one event clicked " + std::to_string(seen.size()) + " cells of the " + board + " board");
        }
        // With several clicks the first one stands for the event; the surplus has been reported
        // above. No click gives NoCell, which is right for an event that meant none.
        const CellIndex got = seen.empty() ? NoCell : seen.front();
        if (!facts.clicksUnforeseen && got != meant) {
            Break(std::string("the event meant to click ") + board + " cell " + std::to_string(meant) +
                  " and clicked " + std::to_string(got));
        }
        return got;
    };
    const CellIndex playerCell = check(game_.PlayerCellClicks(), facts.playerCell, "player");
    firedAt_ = check(game_.ComputerCellClicks(), facts.computerCell, "computer");
    // A click on the player's board can place a ship only before the battle, so afterwards it is
    // not kept as a drop.
    droppedAt_ = game_.Player().BattleStarted() ? NoCell : playerCell;

    const std::vector<int>& picks = game_.MoveShipPicks();
    // -1 means that no item was picked, since 0 is a ship.
    movedShip_ = picks.empty() ? -1 : picks.front();
    if (picks.size() > 1) {
        Break("one event picked " + std::to_string(picks.size()) + " items of \"Modifica Posizione\"");
    }
    if (!facts.clicksUnforeseen && movedShip_ != facts.movedShip) {
        Break("the event meant to pick ship " + std::to_string(facts.movedShip) +
              " in \"Modifica Posizione\" and picked " + std::to_string(movedShip_));
    }
}

void Invariants::CheckPlacedFleet() {
    const Placement& player = game_.Player();
    // Which ship holds each cell, -1 for none, as ship 0 is a valid owner.
    std::array<int, GridEntries> owner{};
    owner.fill(-1);
    shipsPlacedThisEvent_ = 0;
    for (int ship = 0; ship < FleetSize; ++ship) {
        const Placement::ShipPlacement& placement = player.PlacedShip(ship);
        // Spelt out only for a broken rule: the check runs after every event.
        const auto where = [&placement, ship] {
            return ShipName(ship) + " " + DescribeCells(placement.cells);
        };
        if (!placement.placed) {
            if (std::any_of(placement.cells.begin(), placement.cells.end(), [](CellIndex cell) {
                    return cell != NoCell;
                })) {
                Break("the unplaced " + where() + " keeps cells");
            }
        } else if (const std::string fault = ShapeFault(placement.cells, Ships.at(Slot(ship)).length);
                   !fault.empty()) {
            std::string rule = where();
            rule += ", placed, is no ship: ";
            rule += fault;
            Break(std::move(rule));
        } else {
            // Reached only when the shape is sound, so the cells are valid indexes into owner.
            for (int k = 0; k < Ships.at(Slot(ship)).length; ++k) {
                int& holder = owner.at(Slot(placement.cells.at(Slot(k))));
                if (holder >= 0) {
                    Break(where() + " shares cell " + std::to_string(placement.cells.at(Slot(k))) + " with " +
                          ShipName(holder));
                }
                holder = ship;
            }
        }

        const bool before = placedBefore_.at(Slot(ship));
        // Newly placed means placed now but not after the previous event. The ship's first slot
        // must be the cell clicked: a click on 75 may give 75, 85, 95, but not 65, 75, 85.
        if (placement.placed && !before) {
            ++shipsPlacedThisEvent_;
            if (droppedAt_ == NoCell) {
                Break(where() + " was placed without a click on the board");
            } else if (placement.cells.at(0) != droppedAt_) {
                Break(where() + " was placed by a click on cell " + std::to_string(droppedAt_) +
                      ", not from it");
            }
        }
        // A pick in the menu is the only accepted way for a ship to leave the board.
        if (!placement.placed && before && movedShip_ != ship) {
            Break(where() + " left the board without being picked in \"Modifica Posizione\"");
        }
        if (movedShip_ == ship && placement.placed) {
            Break(where() + " stayed on the board although picked in \"Modifica Posizione\"");
        }
    }
    if (shipsPlacedThisEvent_ > 1) {
        Break("one click placed " + std::to_string(shipsPlacedThisEvent_) + " ships");
    }
    if (player.BattleStarted()) {
        for (int ship = 0; ship < FleetSize; ++ship) {
            if (!player.PlacedShip(ship).placed) {
                Break("the battle runs without " + ShipName(ship));
            }
        }
    }
}

void Invariants::CheckBoardsMatchFleets(const Battle* computer) {
    const Module1& shared = game_.Shared();
    // The grids are indexed by cell number from FirstCell, so entry 0 is spare and must stay
    // untouched. A write there points to a NoCell used as an index.
    for (const Grid* grid : {&shared.PlayerGrid, &shared.ComputerGrid}) {
        if (grid->at(0).shipNumber != 0 || grid->at(0).shot) {
            Break(std::string(grid == &shared.PlayerGrid ? "player" : "computer") +
                  " board entry 0 is in use: ship " + std::to_string(grid->at(0).shipNumber) +
                  (grid->at(0).shot ? ", shot" : ""));
        }
    }

    // The player's board holds the placed fleet from "Ok" on, and nothing before.
    const Placement& player = game_.Player();
    // Holds ship numbers, which start at 1, so 0 means water. Before the battle it stays all 0,
    // and a ship entered in the grid too early is reported.
    std::array<int, GridEntries> expected{};
    if (player.BattleStarted()) {
        for (int ship = 0; ship < FleetSize; ++ship) {
            for (const CellIndex cell : player.PlacedShip(ship).cells) {
                // Passes over the NoCell slots of shorter ships, which would otherwise mark entry
                // 0.
                if (IsOnBoard(cell)) {
                    expected.at(Slot(cell)) = ShipNumberOf(ship);
                }
            }
        }
    }
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        const GridCell& on = shared.PlayerGrid.at(Slot(cell));
        if (on.shipNumber != expected.at(Slot(cell))) {
            Break("player cell " + std::to_string(cell) + " holds ship " + std::to_string(on.shipNumber) +
                  ", the placed fleet ship " + std::to_string(expected.at(Slot(cell))));
        }
        if (!player.BattleStarted() && on.shot) {
            Break("player cell " + std::to_string(cell) + " was fired at before the battle");
        }
    }

    // The computer's board holds its fleet from the moment its window exists.
    expected.fill(0);
    // While there is no computer window the expected fleet stays empty, and its grid must be empty
    // too.
    if (computer != nullptr) {
        for (int ship = 0; ship < FleetSize; ++ship) {
            const auto& cells = computer->Fleet().Cells().at(Slot(ship));
            const std::string fault = ShapeFault(cells, ShipLengthOf(ShipNumberOf(ship)));
            if (!fault.empty()) {
                Break("the computer's " + ShipName(ship) + " " + DescribeCells(cells) +
                      " is no ship: " + fault);
                // The cells of a misshapen ship may be no valid indexes, so it is not entered; the
                // comparison below may then report its cells as well.
                continue;
            }
            for (int k = 0; k < ShipLengthOf(ShipNumberOf(ship)); ++k) {
                int& holder = expected.at(Slot(cells.at(Slot(k))));
                // Here 0 means free, and holder - 1 turns a ship number back into the ship's index
                // for its name.
                if (holder != 0) {
                    Break("the computer's " + ShipName(ship) + " shares cell " +
                          std::to_string(cells.at(Slot(k))) + " with its " + ShipName(holder - 1));
                }
                holder = ShipNumberOf(ship);
            }
        }
    }
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        const int on = shared.ComputerGrid.at(Slot(cell)).shipNumber;
        if (on != expected.at(Slot(cell))) {
            Break("computer cell " + std::to_string(cell) + " holds ship " + std::to_string(on) +
                  ", the computer's fleet ship " + std::to_string(expected.at(Slot(cell))));
        }
    }
}

void Invariants::CheckPlacementBoard() {
    // A click on the board and a pick in "Modifica Posizione" repaint it: then
    // it shows the placed ships and nothing else, previews included.
    if (droppedAt_ == NoCell && movedShip_ < 0) {
        // After other events a preview may rightly be showing, so the colours are left alone.
        return;
    }
    const Placement& player = game_.Player();
    std::array<Colour, GridEntries> expected{};
    expected.fill(ButtonFaceColour);
    for (int ship = 0; ship < FleetSize; ++ship) {
        for (const CellIndex cell : player.PlacedShip(ship).cells) {
            if (IsOnBoard(cell)) {
                // Later ships overwrite earlier ones on a shared cell; CheckPlacedFleet reports
                // the overlap itself.
                expected.at(Slot(cell)) = ColourFromPaletteValue(PaletteValues.at(Slot(ship)));
            }
        }
    }
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        const Colour shown = game_.PlayerCellColour(static_cast<CellIndex>(cell));
        if (shown != expected.at(Slot(cell))) {
            Break("after the repaint player cell " + std::to_string(cell) + " shows colour " +
                  std::to_string(shown) + ", not " + std::to_string(expected.at(Slot(cell))));
            // One wrong cell is enough: a missed repaint could otherwise add a line for nearly
            // every cell.
            return;
        }
    }
}
