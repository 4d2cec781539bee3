// The sensible part of a random game: the style of the game, and in each
// phase the event a player who means to finish would give next.
#include "EventChooser.h"

#include "Keys.h"
#include "Names.h"
#include "computer/Form2.h"
#include "model/Ships.h"
#include "toolkit/IndexedLabel.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <sstream>

// The split's row counts from 1 and RowLetters from slot 0, hence row - 1. Cells are numbered down
// the columns, so cell 38 lies one row below cell 37 and is named H4.
std::string CellName(int cell) {
    const CellSplit at = SplitCellIndex(cell);
    return "cell " + std::to_string(cell) + " (" + std::string(RowLetters.at(Slot(at.row - 1))) +
           std::to_string(at.column) + ")";
}

// The draws come one after another from the shared dice, so adding, dropping or moving one changes
// what the later draws of the game get.
PlayStyle PlayStyle::Draw(Dice& dice) {
    PlayStyle style;
    style.startWithMenu = dice.Chance(0.3);
    style.splashDawdle = dice.Between(0, 3);
    // Tidy, fidgety or chaotic: the share of nonsense among the events.
    constexpr std::array<double, 3> noise = {0.03, 0.15, 0.4};
    // Four games in ten get 0.03, four get 0.15 and two get 0.4. The battle rolls again on its
    // own, so a game can be tidy in one phase and chaotic in the other.
    style.placementNoise = noise.at(Slot(dice.Weighted({4, 4, 2})));
    style.battleNoise = noise.at(Slot(dice.Weighted({4, 4, 2})));
    style.aggressive = dice.Chance(0.5);
    // The chance that Target keeps to the wanted kind of cell. When that chance fails it draws
    // from both kinds, so some of those shots still land on the wanted kind.
    style.aim = style.aggressive ? dice.Real(0.3, 0.8) : dice.Real(0.85, 1.0);
    // Eight games in a hundred get a quitting event; in the others quitAtEvent keeps its 0.
    if (dice.Chance(0.08)) {
        style.quitAtEvent = dice.Between(1, 250);
        style.quitByClosing = dice.Chance(0.5);
    }
    // The weights stand in the order of the Ending enumerators and add up to 100, so Fine comes in
    // 55 games of a hundred. A new enumerator needs a weight here and its words in Describe.
    style.ending = static_cast<Ending>(dice.Weighted({55, 15, 15, 8, 7}));
    style.endDawdle = dice.Between(0, 4);
    style.input = static_cast<Input>(dice.Weighted({3, 3, 2, 3}));
    switch (style.input) {
    case Input::Pointer:
        break;
    case Input::Keyboard:
        style.keys = 1.0;
        break;
    case Input::ScreenReader:
        // With 0.15 for the keys and 0.75 for the screen reader, a tenth of the events is left to
        // the pointer.
        style.keys = 0.15;
        style.reader = 0.75;
        break;
    case Input::Mixed:
        // The two shares together stay at 0.8 or less, so the pointer keeps at least a fifth of
        // the events.
        style.keys = dice.Real(0.2, 0.5);
        style.reader = dice.Real(0.1, 0.3);
        break;
    }
    return style;
}

std::string PlayStyle::Describe() const {
    // Indexed by the enumerator's value, so the texts must follow the order of Ending; at() throws
    // for a value that has no text.
    static constexpr std::array<const char*, 5> endings = {"\"Fine\"", "\"Esci\"", "closing the window",
                                                           "uncovering the board, then \"Esci\"",
                                                           "uncovering the board, then closing the window"};
    std::ostringstream text;
    text << (startWithMenu ? "starts from the menu" : "starts with the button") << ", placement noise "
         << placementNoise << ", battle noise " << battleNoise << ", "
         << (aggressive ? "aims at ships " : "aims at water ") << aim;
    if (quitAtEvent != 0) {
        text << ", quits at event " << quitAtEvent << (quitByClosing ? " by closing" : " with \"Esci\"");
    }
    text << ", ends with " << endings.at(static_cast<std::size_t>(ending));
    static constexpr std::array<const char*, 4> inputs = {"the pointer alone", "the keyboard alone",
                                                          "mostly a screen reader", "all three"};
    text << ", plays with " << inputs.at(static_cast<std::size_t>(input));
    if (input == Input::Mixed) {
        text << " (keys " << keys << ", screen reader " << reader << ")";
    }
    return text.str();
}

// The session and the dice are held by reference and must outlive the chooser. A planned event may
// capture the chooser itself, which then has to live until the event is fed. The dawdle counters
// are copies because they count down.
EventChooser::EventChooser(GameSession& session, Dice& dice, const PlayStyle& style)
    : session_(session)
    , dice_(dice)
    , style_(style)
    , splashDawdle_(style.splashDawdle)
    , endDawdle_(style.endDawdle) {}

// Reads the phase afresh from the windows and rules at each call, so nonsense that moves the game
// on needs no bookkeeping here. Events must be counted from 1: a quitAtEvent of 0 stands for no
// early quit, and an index of 0 would match it.
PlannedEvent EventChooser::Next(int eventIndex) {
    if (eventIndex == style_.quitAtEvent) {
        return Quit(style_.quitByClosing);
    }
    const Form1& form1 = *session_.form1;
    if (!form1.Rules().BattleStarted()) {
        return form1.Splash().isHidden() ? Placement() : Splash();
    }
    // Once the battle has started, a computer window that is not hidden means it is still being
    // fought; after that the splash tells the end screen from the uncovered board.
    const Form2* computer = session_.Computer();
    if (computer != nullptr && !computer->isHidden()) {
        return Battle();
    }
    return form1.Splash().isHidden() ? AfterEnd() : EndScreen();
}

PlannedEvent EventChooser::Quit(bool byClosing) {
    if (byClosing) {
        return {"close the player window",
                [this] {
                    session_.form1->close();
                },
                {},
                Hand::WindowManager};
    }
    const Form1& form1 = *session_.form1;
    return ChooseWith(NextHand(), form1.FileMenu(), form1.ExitItem(), "File > Esci");
}

// A dawdle of 2 gives two idle events before the first try to start. With the keys that try can
// take several calls, one Tab or window change at a time.
PlannedEvent EventChooser::Splash() {
    const Form1& form1 = *session_.form1;
    if (splashDawdle_ > 0) {
        --splashDawdle_;
        return Noise(&EventChooser::IdleNoise);
    }
    const Hand hand = Unstuck(NextHand());
    if (style_.startWithMenu) {
        return ChooseWith(hand, form1.FileMenu(), form1.NewGameItem(), "File > Inizia una nuova partita");
    }
    return PressControl(hand, form1.StartButton(), "the start button");
}

// Across, a ship that is too long runs past the last cell and IsOnBoard refuses it. Down, it could
// slip into the next column: length 3 from cell 9 ends at 11, and (11 - 1) / 10 = 1 differs from
// (9 - 1) / 10 = 0.
bool EventChooser::Fits(int ship, int cell, bool across) const {
    const int length = Ships.at(Slot(ship)).length;
    const int step = across ? ColumnStep : RowStep;
    const int last = cell + step * (length - 1);
    // Down, the ship must end in the column it starts in.
    if (!IsOnBoard(cell) || !IsOnBoard(last) ||
        (!across && (last - 1) / BoardSide != (cell - 1) / BoardSide)) {
        return false;
    }
    const Form1& form1 = *session_.form1;
    for (int other = 0; other < FleetSize; ++other) {
        // The ship itself is skipped, so one that is being moved may overlap the cells it holds
        // now. Ships may touch; a shared cell is what rules a place out.
        if (other == ship || !form1.Rules().PlacedShip(other).placed) {
            continue;
        }
        for (const CellIndex taken : form1.Rules().PlacedShip(other).cells) {
            for (int k = 0; k < length; ++k) {
                if (taken == cell + step * k) {
                    return false;
                }
            }
        }
    }
    return true;
}

// Collects the cells where the ship fits and draws one of them; NoCell means that none fits in
// this orientation.
int EventChooser::FittingCell(int ship, bool across, int avoid) {
    std::vector<int> cells;
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        if (cell != avoid && Fits(ship, cell, across)) {
            cells.push_back(cell);
        }
    }
    return cells.empty() ? NoCell : dice_.Pick(cells);
}

// Plans one event of the way from selecting a ship to dropping it. The way spans several calls, so
// the target stays in plannedCell_ while the pointer, the keys or the screen reader work towards
// it.
PlannedEvent EventChooser::Placement() {
    if (dice_.Chance(style_.placementNoise)) {
        return Noise(&EventChooser::PlacementNoise);
    }
    const Form1& form1 = *session_.form1;
    const Hand hand = Unstuck(NextHand());
    const int ship = form1.Rules().SelectedShip();
    if (ship == NoShipSelected) {
        // Without a selected ship the old target is stale, for instance after nonsense has dropped
        // the ship elsewhere.
        plannedCell_ = NoCell;
        if (form1.OkButton().isEnabled()) {
            return PressControl(hand, form1.OkButton(), "\"Ok\"");
        }
        std::vector<int> choices;
        for (int other = 0; other < FleetSize; ++other) {
            if (!form1.Rules().PlacedShip(other).placed && form1.ShipOption(other).isEnabled()) {
                choices.push_back(other);
            }
        }
        if (choices.empty()) {
            return Noise(
                &EventChooser::PlacementNoise); // nothing left to select: only "Ok" or a pick can go on
        }
        int chosen = dice_.Pick(choices);
        // A fresh random choice at each call would move the target while Tab is still on its way
        // to it.
        if (hand == Hand::Keyboard) {
            // The keys go for the first ship still to place, or the one the focus is on.
            chosen = choices.front();
            for (const int other : choices) {
                if (keyboard::Receiver() == &form1.ShipOption(other)) {
                    chosen = other;
                }
            }
        }
        return PressControl(hand, form1.ShipOption(chosen), "the option " + ShipName(chosen));
    }

    if (plannedCell_ == NoCell && dice_.Chance(0.3)) {
        const bool across = dice_.Chance(0.5);
        return PressControl(hand,
                            across ? static_cast<QWidget&>(form1.HorizontalOption()) : form1.VerticalOption(),
                            across ? "\"Orizzontale\"" : "\"Verticale\"");
    }
    const bool across = form1.HorizontalOption().isChecked();
    // Nonsense between two calls may have turned the ship, selected another or taken the cells, so
    // the target is checked again before it is used.
    if (plannedCell_ == NoCell || !Fits(ship, plannedCell_, across)) {
        plannedCell_ = FittingCell(ship, across, NoCell);
        // This orientation has no room left: turn the ship, and let a later call look for a cell
        // again.
        if (plannedCell_ == NoCell) {
            return PressControl(
                hand, across ? static_cast<QWidget&>(form1.VerticalOption()) : form1.HorizontalOption(),
                across ? "\"Verticale\"" : "\"Orizzontale\"");
        }
    }
    const IndexedLabel* focused = keyboard::FocusedCell();
    const bool focusOnPlanned =
        focused != nullptr && focused->window() == &form1 && focused->Index() == plannedCell_;
    if (form1.Rules().LastSeenCell() != plannedCell_ && !(hand == Hand::Keyboard && focusOnPlanned)) {
        return PointAtPlayerCell(hand, plannedCell_);
    }
    // The keys' press is a move onto the cell too: it needs no preview of its own.
    if (form1.Rules().LastSeenCell() != plannedCell_ ||
        (form1.Rules().PreviewValid() && !form1.Rules().Collision())) {
        const int cell = plannedCell_;
        PlannedEvent drop = DropOnPlayerCell(hand, cell);
        // A Tab or an arrow on the way clicks no cell, so the target is kept until the planned
        // event is the click itself.
        if (drop.facts.playerCell == cell) {
            plannedCell_ = NoCell;
        }
        return drop;
    }
    // The preview here belongs to an earlier selection, or the colour test
    // takes a leftover preview for a ship: aim at another cell.
    const int elsewhere = FittingCell(ship, across, plannedCell_);
    // If 37 is the one cell that fits, this points at 38, or at 1 after 100. The next planning
    // call finds that 38 does not fit and returns to 37, which then gets a fresh preview.
    plannedCell_ = elsewhere != NoCell ? elsewhere : plannedCell_ % LastCell + 1;
    return PointAtPlayerCell(hand, plannedCell_);
}

std::vector<int> EventChooser::ComputerCells(bool fired, int wantShip) const {
    // wantShip: 1 ship cells only, 0 water only, -1 either.
    std::vector<int> cells;
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        const GridCell& on = session_.Shared().ComputerGrid.at(Slot(cell));
        if (on.shot == fired && (wantShip < 0 || (on.shipNumber != 0) == (wantShip == 1))) {
            cells.push_back(cell);
        }
    }
    return cells;
}

// Needs at least one cell not fired at, because the result of min_element is dereferenced. When
// the wanted kind has run out, both kinds are allowed.
int EventChooser::Target(int near) {
    std::vector<int> cells = ComputerCells(false, style_.aggressive ? 1 : 0);
    if (cells.empty() || !dice_.Chance(style_.aim)) {
        cells = ComputerCells(false, -1);
    }
    if (near != NoCell && dice_.Chance(0.7)) {
        // The distance is the number of arrow presses: from 37 (row 7, column 4) to 50 (row 10,
        // column 5) it is 1 + 3 = 4. On a tie the lower cell wins, as the list is ascending.
        const auto distance = [near](int cell) {
            const CellSplit from = SplitCellIndex(near);
            const CellSplit to = SplitCellIndex(cell);
            return std::abs(from.column - to.column) + std::abs(from.row - to.row);
        };
        return *std::min_element(cells.begin(), cells.end(), [&distance](int a, int b) {
            return distance(a) < distance(b);
        });
    }
    return dice_.Pick(cells);
}

PlannedEvent EventChooser::Battle() {
    if (dice_.Chance(style_.battleNoise)) {
        return Noise(&EventChooser::BattleNoise);
    }
    const Hand hand = Unstuck(NextHand());
    // The target stands until its cell has been shot, whichever hand or nonsense fired at it, so
    // the focus is not sent to and fro between targets.
    if (plannedShot_ == NoCell || session_.Shared().ComputerGrid.at(Slot(plannedShot_)).shot) {
        plannedShot_ =
            Target(hand == Hand::Keyboard ? session_.Computer()->Board().FocusCellIndex() : NoCell);
    }
    return FireWith(hand, plannedShot_);
}

PlannedEvent EventChooser::EndScreen() {
    const Form1& form1 = *session_.form1;
    if (endDawdle_ > 0) {
        --endDawdle_;
        return Noise(&EventChooser::IdleNoise);
    }
    switch (style_.ending) {
    case PlayStyle::Ending::Exit:
        return Quit(false);
    case PlayStyle::Ending::Close:
        return Quit(true);
    case PlayStyle::Ending::UncoverThenExit:
    case PlayStyle::Ending::UncoverThenClose:
        // Where the item is enabled, 1 to 6 further events follow on the uncovered board before
        // AfterEnd quits.
        if (form1.NewGameItem().isEnabled()) {
            afterEndDawdle_ = dice_.Between(1, 6);
            return ChooseWith(Unstuck(NextHand()), form1.FileMenu(), form1.NewGameItem(),
                              "File > Inizia una nuova partita");
        }
        break; // started from the menu: its item stays disabled
    case PlayStyle::Ending::Fine:
        break;
    }
    return PressControl(Unstuck(NextHand()), form1.StartButton(), "\"Fine\"");
}

PlannedEvent EventChooser::AfterEnd() {
    if (afterEndDawdle_ > 0) {
        --afterEndDawdle_;
        if (NextHand() != Hand::Pointer) {
            return Noise(&EventChooser::IdleNoise);
        }
        return dice_.Chance(0.5) ? ClickPlayerCell(RandomCell()) : IdleNoise();
    }
    // Nonsense can uncover the board in a game of another style as well; such a game ends by
    // closing the window.
    return Quit(style_.ending != PlayStyle::Ending::UncoverThenExit);
}
