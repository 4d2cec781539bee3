// The events a player can give at any moment, and the nonsense mixed into
// each phase: stray clicks and moves, sweeps and drags over both boards,
// double clicks, menus opened and left, windows closed.
#include "EventChooser.h"
#include "Names.h"
#include "computer/Form2.h"
#include "testsupport/PlayerInput.h"
#include "toolkit/IndexedLabel.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

namespace {

std::string PointName(QPoint at) {
    return "(" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")";
}

} // namespace

// The widget is looked up and the text built now, but the click waits in a lambda until the event
// is played, so the label must still exist then. The facts name the cell because
// Invariants::CheckClicks compares them with the clicks the board reported. A double click names
// its cell once as well: more than one Click from a board in a single event breaks a rule.
PlannedEvent EventChooser::ClickPlayerCell(int cell, bool doubleClick) const {
    ColourBox& label = session_.form1->PlayerCell(static_cast<CellIndex>(cell));
    PlannedEvent event{(doubleClick ? "double-click player " : "click player ") + CellName(cell),
                       [&label, doubleClick] {
                           doubleClick ? input::DoubleClick(label) : input::Click(label);
                       },
                       {}};
    event.facts.playerCell = static_cast<CellIndex>(cell);
    return event;
}

// No cell goes into the facts, so a move that made the cell report a click would not match what
// the event meant.
PlannedEvent EventChooser::MoveOntoPlayerCell(int cell) const {
    ColourBox& label = session_.form1->PlayerCell(static_cast<CellIndex>(cell));
    return {"move onto player " + CellName(cell),
            [&label] {
                input::MoveOnto(label);
            },
            {}};
}

// Computer() gives nullptr until the computer window exists, so this may be planned only after
// that. The same holds for the other events on the computer's board.
PlannedEvent EventChooser::FireAt(int cell, bool doubleClick) {
    IndexedLabel& label = *session_.Computer()->Board().LBLCella.at(Slot(cell));
    PlannedEvent event{(doubleClick ? "double-click computer " : "click computer ") + CellName(cell),
                       [&label, doubleClick] {
                           doubleClick ? input::DoubleClick(label) : input::Click(label);
                       },
                       {}};
    event.facts.computerCell = static_cast<CellIndex>(cell);
    return event;
}

PlannedEvent EventChooser::MoveOntoComputerCell(int cell) {
    IndexedLabel& label = *session_.Computer()->Board().LBLCella.at(Slot(cell));
    return {"move onto computer " + CellName(cell),
            [&label] {
                input::MoveOnto(label);
            },
            {}};
}

PlannedEvent EventChooser::Sweep(bool computerBoard) {
    // A random walk from cell to neighbouring cell, as a pointer crossing the board.
    std::vector<QWidget*> path;
    std::string cells;
    int cell = RandomCell();
    const int steps = dice_.Between(2, 12);
    for (int k = 0; k < steps; ++k) {
        // The two boards hold different label types, and the conditional needs one common type,
        // hence the cast of the first branch to QWidget*.
        path.push_back(computerBoard
                           ? static_cast<QWidget*>(session_.Computer()->Board().LBLCella.at(Slot(cell)))
                           : &session_.form1->PlayerCell(static_cast<CellIndex>(cell)));
        cells += (k == 0 ? "" : " ") + std::to_string(cell);
        const CellSplit at = SplitCellIndex(cell);
        // Each coordinate changes by -1, 0 or 1, so diagonal steps occur too. At an edge the clamp
        // holds the walk on the board: from column 1, row 1 a draw of -1 and -1 stays at 1, 1, and
        // the same cell is visited twice in a row.
        const int column = std::clamp(at.column + dice_.Between(-1, 1), 1, BoardSide);
        const int row = std::clamp(at.row + dice_.Between(-1, 1), 1, BoardSide);
        cell = CellAt(column, row);
    }
    // The path is captured by value, since the local vector is gone by the time the event is
    // played.
    return {std::string("sweep over the ") + (computerBoard ? "computer" : "player") + " cells " + cells,
            [path] {
                for (QWidget* label : path) {
                    input::MoveOnto(*label);
                }
            },
            {}};
}

PlannedEvent EventChooser::Drag(bool computerBoard) {
    // Pressed on one cell and let go on another: no click for either.
    const int from = RandomCell();
    int target = RandomCell();
    if (target == from) {
        // Takes the next cell instead of drawing again, so the two always differ: 42 gives 43, and
        // LastCell wraps round to 1.
        target = from % LastCell + 1;
    }
    // The return type is spelt out because the two branches return different label types, which
    // meet only in QWidget&.
    const auto label = [this, computerBoard](int cell) -> QWidget& {
        if (computerBoard) {
            return *session_.Computer()->Board().LBLCella.at(Slot(cell));
        }
        return session_.form1->PlayerCell(static_cast<CellIndex>(cell));
    };
    QWidget& start = label(from);
    QWidget& end = label(target);
    // start and end are themselves references, so the lambda's captures reach the widgets and not
    // locals of this function. The facts stay empty, which makes any click that the drag causes a
    // broken rule.
    return {std::string("drag over the ") + (computerBoard ? "computer" : "player") + " board from " +
                CellName(from) + " to " + CellName(target),
            [&start, &end] {
                input::Drag(start, end);
            },
            {}};
}

// Three kinds of click, drawn 2 : 2 : 1. The right click returns at once with empty facts, as it
// must not count as a click. The other two leave the switch and have their cell entered in the
// facts of the right board below it.
PlannedEvent EventChooser::OddClick(bool computerBoard, int cell) {
    const auto label = [this, computerBoard](int index) -> QWidget& {
        if (computerBoard) {
            return *session_.Computer()->Board().LBLCella.at(Slot(index));
        }
        return session_.form1->PlayerCell(static_cast<CellIndex>(index));
    };
    QWidget& target = label(cell);
    const std::string where = std::string(computerBoard ? "computer " : "player ") + CellName(cell);
    PlannedEvent event;
    switch (dice_.Weighted({2, 2, 1})) {
    case 0:
        return {"right-click " + where,
                [&target] {
                    input::RightClick(target);
                },
                {}};
    case 1: {
        // The neighbour is the next cell by number, and for LastCell the one before it, so the
        // index stays on the board. At the foot of a column that is the top of the next one: 10
        // strays onto 11.
        const int stray = cell == LastCell ? cell - 1 : cell + 1;
        QWidget& neighbour = label(stray);
        event = {"click " + where + ", straying onto " + CellName(stray) + " while pressed",
                 [&target, &neighbour] {
                     input::WobblyClick(target, neighbour);
                 },
                 {}};
        break;
    }
    default: {
        const bool fileMenu = dice_.Chance(0.5);
        QMenu& menu = fileMenu ? session_.form1->FileMenu() : session_.form1->MoveShipMenu();
        event = {"click " + where + " while the menu " + (fileMenu ? "File" : "Modifica Posizione") +
                     " is open",
                 [&menu, &target] {
                     input::ClickWithMenuOpen(menu, target);
                 },
                 {}};
        // The press may do no more than close the menu, or it may reach the cell. With this flag
        // CheckClicks does not compare the cell clicked with the one in the facts, but it still
        // objects to two clicks on one board.
        event.facts.clicksUnforeseen = true;
        break;
    }
    }
    (computerBoard ? event.facts.computerCell : event.facts.playerCell) = static_cast<CellIndex>(cell);
    // For the straying click the facts name the cell where the button went down and came up, not
    // the neighbour crossed in between.
    return event;
}

PlannedEvent EventChooser::ClickWidget(QWidget& widget, const std::string& what) {
    return {"click " + what,
            [&widget] {
                input::Click(widget);
            },
            {}};
}

PlannedEvent EventChooser::ClickOption(QWidget& option, const std::string& what) {
    return {"click " + what,
            [&option] {
                input::ClickOption(option);
            },
            {}};
}

PlannedEvent EventChooser::ClickAnywhere(QWidget& window, const std::string& windowName) {
    // Any point of the window: what lies there decides what the click is.
    const QPoint at(dice_.Between(0, window.width() - 1), dice_.Between(0, window.height() - 1));
    // The point may lie on a menu title, so the action closes whatever menu the click opened.
    // Otherwise the next event would meet an open menu.
    PlannedEvent event{"click the " + windowName + " at " + PointName(at),
                       [&window, at] {
                           input::ClickAt(window, at);
                           input::CloseOpenMenus();
                       },
                       {}};
    // The facts are settled when the event is planned, from the topmost visible child at that
    // point. A widget covering the board is found instead of the cell, and then no cell is meant.
    // The window must not change between planning and playing, or the facts no longer fit the
    // click.
    if (const auto* label = qobject_cast<const IndexedLabel*>(window.childAt(at))) {
        event.description += " on " + CellName(label->Index());
        // A cell label found in a window other than the player's is taken for one of the
        // computer's board.
        const bool playerBoard = &window == static_cast<QWidget*>(session_.form1);
        (playerBoard ? event.facts.playerCell : event.facts.computerCell) =
            static_cast<CellIndex>(label->Index());
    }
    return event;
}

PlannedEvent EventChooser::MoveAnywhere(QWidget& window, const std::string& windowName) {
    // Between includes both its ends, as its other uses here need, so the last point is width - 1:
    // a window 400 wide gives 0 to 399.
    const QPoint at(dice_.Between(0, window.width() - 1), dice_.Between(0, window.height() - 1));
    return {"move over the " + windowName + " to " + PointName(at),
            [&window, at] {
                input::MoveTo(window, at);
            },
            {}};
}

PlannedEvent EventChooser::Choose(QMenu& menu, QAction& item, const std::string& what) {
    return {"menu " + what,
            [&menu, &item] {
                input::Choose(menu, item);
            },
            {}};
}

PlannedEvent EventChooser::PickMoveShipItem(int ship) {
    const Form1& form1 = *session_.form1;
    PlannedEvent event = Choose(form1.MoveShipMenu(), form1.MoveShipItem(ship),
                                "Modifica Posizione > " + form1.MoveShipItem(ship).text().toStdString());
    // This fact is checked twice: CheckClicks compares it with the item that really fired, and
    // CheckPlacedFleet then wants a ship that was picked to be off the board.
    event.facts.movedShip = MovedShip(form1.MoveShipMenu(), form1.MoveShipItem(ship));
    return event;
}

// The facts stay empty, so a ship's item that fired while the menu was being left would be
// reported.
PlannedEvent EventChooser::OpenAndDismiss(QMenu& menu, const std::string& what) {
    return {"open the menu " + what + " and leave it",
            [&menu] {
                input::OpenAndDismiss(menu);
            },
            {}};
}

PlannedEvent EventChooser::ClickRandomControl() {
    // Enabled or not: a click on a disabled control does nothing.
    const Form1& form1 = *session_.form1;
    // Drawn before the switch, so the dice advance by the same draw whichever control is chosen.
    // Moving it into the first case would change the games that follow from a seed.
    const int ship = dice_.Between(0, FleetSize - 1);
    switch (dice_.Weighted({5, 1, 1, 1, 1})) {
    case 0:
        return ClickOption(form1.ShipOption(ship),
                           "the option " + form1.ShipOption(ship).text().toStdString());
    case 1:
        return ClickOption(form1.HorizontalOption(), "\"Orizzontale\"");
    case 2:
        return ClickOption(form1.VerticalOption(), "\"Verticale\"");
    case 3:
        return ClickWidget(form1.CancelButton(), "\"Annulla\"");
    default:
        return ClickWidget(form1.OkButton(), "\"Ok\"");
    }
}

PlannedEvent EventChooser::IdleNoise() {
    // What can be done where the board is covered, or the game is over.
    Form1& form1 = *session_.form1;
    // Every choice here works on the player window alone, so this can be planned before the
    // computer window exists.
    switch (dice_.Weighted({3, 3, 2, 1, 1})) {
    case 0:
        return MoveAnywhere(form1, "player window");
    case 1:
        return ClickAnywhere(form1, "player window");
    case 2:
        if (dice_.Chance(0.5)) {
            return OpenAndDismiss(form1.FileMenu(), "File");
        }
        return OpenAndDismiss(form1.MoveShipMenu(), "Modifica Posizione");
    case 3:
        return PickMoveShipItem(dice_.Between(0, FleetSize - 1));
    default:
        return ClickRandomControl();
    }
}

PlannedEvent EventChooser::PlacementNoise() {
    Form1& form1 = *session_.form1;
    // The ships on the board at this moment, for the last case, which prefers an item that has a
    // ship to take off.
    std::vector<int> placed;
    for (int ship = 0; ship < FleetSize; ++ship) {
        if (form1.Rules().PlacedShip(ship).placed) {
            placed.push_back(ship);
        }
    }
    // The weights stand in the order of the cases, the last one for the default: 15 weights with a
    // sum of 33, so a plain move onto a cell comes up 4 times in 33. A new case needs its weight
    // at the same position, or the later ones shift.
    switch (dice_.Weighted({4, 3, 3, 1, 1, 4, 2, 3, 1, 1, 2, 1, 3, 2, 2})) {
    case 0:
        return MoveOntoPlayerCell(RandomCell());
    case 1:
        return Sweep(false);
    case 2:
        return ClickPlayerCell(RandomCell());
    case 3:
        return ClickPlayerCell(RandomCell(), true);
    case 4:
        return Drag(false);
    case 5:
        return ClickRandomControl();
    case 6:
        return PickMoveShipItem(dice_.Between(0, FleetSize - 1));
    case 7:
        return ClickAnywhere(form1, "player window");
    case 8:
        return MoveAnywhere(form1, "player window");
    case 9:
        return Choose(form1.FileMenu(), form1.NewGameItem(), "File > Inizia una nuova partita");
    case 10:
        return IdleNoise();
    case 11:
        // "Annulla" can also come from ClickRandomControl; this case makes it more frequent.
        return ClickWidget(form1.CancelButton(), "\"Annulla\"");
    case 12:
        return ClickWhereTheShipDoesNotFit();
    case 13:
        return OddClick(false, RandomCell());
    default:
        // Takes a ship off the board again.
        return PickMoveShipItem(placed.empty() ? dice_.Between(0, FleetSize - 1) : dice_.Pick(placed));
    }
}

PlannedEvent EventChooser::ClickWhereTheShipDoesNotFit() {
    // Off the board or over another ship: the click must say why not.
    const Form1& form1 = *session_.form1;
    const int ship = form1.Rules().SelectedShip();
    std::vector<int> cells;
    // The test for a selected ship sits in the loop condition, so Fits is not asked about
    // NoShipSelected; the list then stays empty.
    for (int cell = FirstCell; ship != NoShipSelected && cell <= LastCell; ++cell) {
        // Uses the direction chosen at this moment. A ship of three lying across fits at 75, on
        // 75, 85 and 95, but not at 85, which would need 105.
        if (!Fits(ship, cell, form1.HorizontalOption().isChecked())) {
            cells.push_back(cell);
        }
    }
    // The facts name the cell although no ship should land there: the cell is still clicked, only
    // the placement is refused. If the ship fits everywhere or none is selected, any cell will do.
    return ClickPlayerCell(cells.empty() ? RandomCell() : dice_.Pick(cells));
}

PlannedEvent EventChooser::BattleNoise() {
    const Form1& form1 = *session_.form1;
    // Dereferenced at once, so battle noise may be chosen only when the computer window exists.
    Form2& computer = *session_.Computer();
    const std::vector<int> used = ComputerCells(true, -1);
    // As in PlacementNoise the weights follow the order of the cases: 14 of them with a sum of 23.
    switch (dice_.Weighted({3, 3, 2, 2, 2, 1, 1, 1, 1, 2, 1, 1, 2, 1})) {
    case 0:
        return used.empty() ? FireAt(Target()) : FireAt(dice_.Pick(used));
    case 1:
        return MoveOntoComputerCell(RandomCell());
    case 2:
        return Sweep(true);
    case 3:
        // A click on the player's own board is no drop once the battle has started: CheckClicks
        // then leaves droppedAt_ at NoCell.
        return dice_.Chance(0.5) ? ClickPlayerCell(RandomCell()) : MoveOntoPlayerCell(RandomCell());
    case 4:
        return Sweep(false);
    case 5:
        return Drag(true);
    case 6:
        // The empty list is tested first, so the coin is tossed only when there is a choice to
        // make.
        return FireAt(used.empty() || dice_.Chance(0.5) ? Target() : dice_.Pick(used), true);
    case 7:
        // The fourth member books this event to the window manager and not to the pointer, which
        // matters for the counts kept for each hand.
        return {"close the computer window",
                [&computer] {
                    computer.close();
                },
                {},
                Hand::WindowManager};
    case 8:
        return Choose(form1.FileMenu(), form1.NewGameItem(), "File > Inizia una nuova partita");
    case 9:
        return ClickRandomControl();
    case 10:
        return ClickAnywhere(computer, "computer window");
    case 11:
        return ClickPlayerCell(RandomCell(), true);
    case 12:
        // Here the coin is tossed first, even when the list is empty. Either order keeps Pick away
        // from an empty list, but swapping them changes the number of draws and with it the rest
        // of the game.
        return OddClick(true, dice_.Chance(0.5) || used.empty() ? Target() : dice_.Pick(used));
    default:
        return IdleNoise();
    }
}
