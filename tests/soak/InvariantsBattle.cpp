// The rules of the battle: shots and their answers, the counters and what
// shows them, the messages, and the end of the game.
#include "Invariants.h"
#include "Names.h"

#include <string_view>

namespace {

// The colours of the battle, written out rather than read from the palette.
constexpr Colour HitRed = Rgb(255, 0, 0);
constexpr Colour MissBlue = Rgb(128, 128, 255);
constexpr Colour StatusGreen = Rgb(53, 130, 0);

// Ship numbers start at 1 and palette slots at 0, so ship 2 reads slot 1. The number must not be
// 0; the caller tests for an empty cell first.
Colour ShipColour(int shipNumber) {
    return ColourFromPaletteValue(PaletteValues.at(Slot(shipNumber - 1)));
}

// Counts from the shot flags alone, so the result can be held against the counters the windows
// keep. The array is indexed by ship number, which is why it has one entry more than the fleet;
// entry 0 stays 0.
std::array<int, FleetSize + 1> HitsByShip(const Grid& grid) {
    std::array<int, FleetSize + 1> hits{};
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        const GridCell& on = grid.at(Slot(cell));
        if (on.shot && on.shipNumber != 0) {
            ++hits.at(Slot(on.shipNumber));
        }
    }
    return hits;
}

// The count in "<before>N colpi", or -1 if the prompt does not read so.
int CountIn(std::string_view prompt, std::string_view before) {
    constexpr std::string_view after = " colpi";
    // The prompt must be longer than both fixed parts together, so at least one character is left
    // for the number. Without that, a prompt with no number would read as a count of 0.
    if (prompt.size() <= before.size() + after.size() || prompt.substr(0, before.size()) != before ||
        prompt.substr(prompt.size() - after.size()) != after) {
        return -1;
    }
    const std::string_view digits =
        prompt.substr(before.size(), prompt.size() - before.size() - after.size());
    int count = 0;
    for (const char digit : digits) {
        // A sign or a space in the number also gives -1. The shot totals start at 0 and only grow,
        // so -1 matches none of them and the caller reports the message.
        if (digit < '0' || digit > '9') {
            return -1;
        }
        count = count * 10 + (digit - '0');
    }
    return count;
}

// Only the prompt is compared, and it must match in full; a changed wording is reported by
// CheckMessages as unexpected.
bool IsPlacementMessage(std::string_view prompt) {
    return prompt == "Selezionare la nave" || prompt == "Posiziona la nave nella griglia" ||
           prompt == "Non puoi posizionare la nave sopra un altra nave";
}

} // namespace

// Finds the shots of this event by comparing the shot flags with the copies from before it, then
// holds them against the one cell clicked. It needs firedAt_ from CheckClicks and leaves both shot
// totals ready for CheckMessages.
void Invariants::CheckShots(const Battle* computer) {
    const Module1& shared = game_.Shared();
    // These two counts go by the board that was hit, not by who fired: newPlayerShots are hits and
    // misses on the player's board, so they are the computer's shots.
    int newComputerShots = 0;
    int newPlayerShots = 0;
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        const auto slot = Slot(cell);
        for (const bool playerBoard : {true, false}) {
            const bool before = (playerBoard ? playerBefore_ : computerBefore_).at(slot).shot;
            const bool now = (playerBoard ? shared.PlayerGrid : shared.ComputerGrid).at(slot).shot;
            if (before && !now) {
                Break(std::string(playerBoard ? "player" : "computer") + " cell " + std::to_string(cell) +
                      " lost its shot flag");
            }
            if (!before && now) {
                ++(playerBoard ? newPlayerShots : newComputerShots);
            }
        }
    }
    // Added whatever the click was, so the total follows the flags on the board even when a rule
    // below is broken.
    computerShots_ += newPlayerShots;

    const std::string clicked = "the click on computer cell " + std::to_string(firedAt_);
    if (firedAt_ == NoCell) {
        if (newComputerShots != 0 || newPlayerShots != 0) {
            Break(std::to_string(newComputerShots) + " computer and " + std::to_string(newPlayerShots) +
                  " player cells were fired at without a click on the computer's board");
        }
    } else {
        // The copy from before the event decides whether the cell was used. On the current board
        // an accepted shot has already set its flag and would look like a refused one.
        if (computerBefore_.at(Slot(firedAt_)).shot) {
            // Refused: no shot, and none counted.
            if (newComputerShots != 0 || newPlayerShots != 0) {
                Break(clicked + ", fired at before, fired again");
            }
        } else {
            // The player's total goes up once per accepted click, not per flag set, so a click
            // that sets no flag or two still counts as one shot.
            ++playerShots_;
            // One new flag is not enough: it must also lie on the clicked cell, or a shot that
            // landed elsewhere would pass.
            if (newComputerShots != 1 || !shared.ComputerGrid.at(Slot(firedAt_)).shot) {
                Break(clicked + " set " + std::to_string(newComputerShots) +
                      " shot flags, not its own alone");
            }
            // The winning shot is the only one the computer does not answer.
            const int answers = FleetSunk(shared.ComputerGrid) ? 0 : 1;
            // For example, a click that leaves one ship cell unhit needs exactly one new shot on
            // the player's board, and the click that hits that last cell needs none. A computer
            // shot that sinks the player's fleet is still one answer.
            if (newPlayerShots != answers) {
                Break(clicked + " was answered by " + std::to_string(newPlayerShots) +
                      " computer shots, not " + std::to_string(answers));
            }
        }
    }

    // The window's own totals can be compared only once it exists. Both sides have been brought up
    // to date for this event by now.
    if (computer != nullptr) {
        if (computer->PlayerShots() != playerShots_) {
            Break("the computer window counts " + std::to_string(computer->PlayerShots()) +
                  " shots of the player, " + std::to_string(playerShots_) + " were fired");
        }
        if (computer->Hunt().computerShots != computerShots_) {
            Break("the computer counts " + std::to_string(computer->Hunt().computerShots) +
                  " shots of its own, " + std::to_string(computerShots_) + " cells were fired at");
        }
    }
}

// Sorts the new messages by title and prompt, checks each against the boards and totals, and then
// checks that the event brought the number it should. It runs after CheckShots, so the totals
// already include the shot that ended the game.
void Invariants::CheckMessages() {
    int placementMessages = 0;
    int usedCellMessages = 0;
    const std::size_t shown = game_.MessageCount();
    // The message list grows over the whole game, so reading starts where the last event stopped;
    // older messages would otherwise be counted again.
    for (std::size_t k = messagesSeen_; k < shown; ++k) {
        const ShownGame::Message message = game_.MessageAt(k);
        const std::string& prompt = message.prompt;
        const std::string& title = message.title;
        std::string words = "\"";
        words += prompt;
        words += "\" (";
        words += title;
        words += ")";
        if (title == "VITTORIA") {
            const int count = CountIn(prompt, "Complimenti, hai vinto in ");
            // With 47 accepted shots only "Complimenti, hai vinto in 47 colpi" passes. A prompt of
            // another form gives -1 and is reported here too.
            if (count != playerShots_) {
                Break(words + " after " + std::to_string(playerShots_) + " shots of the player");
            }
            if (!FleetSunk(game_.Shared().ComputerGrid)) {
                Break(words + " with computer ships afloat");
            }
            // Tested before won_ is set, so a second end message is caught whichever side the
            // first one named.
            if (won_ || lost_) {
                Break(words + " after the game had already ended");
            }
            won_ = true;
            endedThisEvent_ = true;
        } else if (title == "Tutta la tua flotta è stata distrutta") {
            const int count = CountIn(prompt, "Mi dispiace, hai perso in ");
            // The defeat message counts the computer's shots, not the player's.
            if (count != computerShots_) {
                Break(words + " after " + std::to_string(computerShots_) + " shots of the computer");
            }
            if (!FleetSunk(game_.Shared().PlayerGrid)) {
                Break(words + " with player ships afloat");
            }
            if (won_ || lost_) {
                Break(words + " after the game had already ended");
            }
            lost_ = true;
            endedThisEvent_ = true;
        } else if (prompt == "Scegli un altra casella" && title == "   CASELLA GIA UTILIZZATA   ") {
            ++usedCellMessages;
        } else if (IsPlacementMessage(prompt)) {
            ++placementMessages;
        } else if (prompt == "Aspetta il tuo turno") {
            Break(words + ": control came back while the turn was the computer's");
        } else {
            Break("unexpected message " + words);
        }
    }
    // Moved on only after the loop, which starts from the old value.
    messagesSeen_ = shown;

    // Asks the board from before the event, since the shot just fired has marked its own cell by
    // now.
    const bool usedCellClick = firedAt_ != NoCell && computerBefore_.at(Slot(firedAt_)).shot;
    if (usedCellMessages != (usedCellClick ? 1 : 0)) {
        Break(std::to_string(usedCellMessages) + " \"CASELLA GIA UTILIZZATA\" messages for " +
              (usedCellClick ? "a click on a used cell" : "an event that fired at no used cell"));
    }
    // A click that places a ship brings no message; every other click on the
    // board before "Ok" says why it placed nothing.
    const int refusedDrops = droppedAt_ != NoCell && shipsPlacedThisEvent_ == 0 ? 1 : 0;
    // shipsPlacedThisEvent_ comes from CheckPlacedFleet, which therefore has to run first. A
    // refused drop needs exactly one message, and an event without a drop needs none.
    if (placementMessages != refusedDrops) {
        Break(std::to_string(placementMessages) + " placement messages for " +
              (refusedDrops != 0 ? "a refused drop" : "an event that refused no drop"));
    }
    // The fleet that goes down first ends the game, with its message, at once.
    if (!won_ && !lost_) {
        // FleetSunk is also true for a board that has no ships yet, so the window must exist
        // before the result means anything.
        if (FleetSunk(game_.Shared().ComputerGrid) && game_.Computer() != nullptr) {
            Break("the computer's fleet is sunk without the victory message");
        }
        // The player's board gets its ships only when the battle starts, hence the same kind of
        // guard.
        if (game_.Player().BattleStarted() && FleetSunk(game_.Shared().PlayerGrid)) {
            Break("the player's fleet is sunk without the defeat message");
        }
    }
}

// Works out the cells left of each ship from its length and its hits on the board, then compares
// counters, markers and squares with that one result.
void Invariants::CheckCounters(const Battle* computer) {
    const auto playerHits = HitsByShip(game_.Shared().PlayerGrid);
    const auto computerHits = HitsByShip(game_.Shared().ComputerGrid);
    int playerSunk = 0;
    int computerSunk = 0;
    for (int n = 1; n <= FleetSize; ++n) {
        const std::string ship = "ship " + std::to_string(n);
        const int playerLeft = ShipLengthOf(n) - playerHits.at(Slot(n));
        const int computerLeft = ShipLengthOf(n) - computerHits.at(Slot(n));
        playerSunk += playerLeft == 0 ? 1 : 0;
        computerSunk += computerLeft == 0 ? 1 : 0;
        if (game_.PlayerMarkerShown(n) != (playerLeft == 0)) {
            Break("the player's sunk marker of " + ship + " disagrees with its " +
                  std::to_string(playerLeft) + " cells left");
        }
        // Squares turn red from the highest number down, whichever cell was hit. A ship of 3 cells
        // with one hit has 2 left, so squares 1 and 2 are green and square 3 is red.
        for (int k = 1; k <= ShipLengthOf(n); ++k) {
            const Colour expected = !game_.Player().BattleStarted() ? ButtonFaceColour
                                    : k > playerLeft                ? HitRed
                                                                    : StatusGreen;
            if (game_.StatusSquareColour(n, k) != expected) {
                Break("status square " + std::to_string(k) + " of the player's " + ship + " shows colour " +
                      std::to_string(game_.StatusSquareColour(n, k)) + " with " + std::to_string(playerLeft) +
                      " cells left");
            }
        }
        // The rest of the round needs the computer window; the player's markers and squares of the
        // following ships are still checked.
        if (computer == nullptr) {
            continue;
        }
        if (computer->PlayerShipsLeft(n) != playerLeft) {
            Break("the player's " + ship + " is counted with " +
                  std::to_string(computer->PlayerShipsLeft(n)) + " cells left, the board has " +
                  std::to_string(playerLeft));
        }
        if (computer->ComputerShipsLeft(n) != computerLeft) {
            Break("the computer's " + ship + " is counted with " +
                  std::to_string(computer->ComputerShipsLeft(n)) + " cells left, the board has " +
                  std::to_string(computerLeft));
        }
        if (game_.ComputerMarkerShown(n) != (computerLeft == 0)) {
            Break("the computer's sunk marker of " + ship + " disagrees with its " +
                  std::to_string(computerLeft) + " cells left");
        }
    }
    if (computer != nullptr &&
        (computer->PlayerSunk() != playerSunk || computer->ComputerSunk() != computerSunk)) {
        Break("ships sunk are counted " + std::to_string(computer->PlayerSunk()) + " (player) and " +
              std::to_string(computer->ComputerSunk()) + " (computer), the boards show " +
              std::to_string(playerSunk) + " and " + std::to_string(computerSunk));
    }
}

// Leaves the player's board before the battle to CheckPlacementBoard, because a preview may be
// showing on it then.
void Invariants::CheckColours(const Battle* computer) {
    if (computer == nullptr) {
        return;
    }
    const Module1& shared = game_.Shared();
    // The computer's board shows only shots, from its first moment.
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        const GridCell& on = shared.ComputerGrid.at(Slot(cell));
        // An unhit ship cell must look like open water, so a ship that shows through before it is
        // hit is reported here.
        const Colour expected = !on.shot ? ButtonFaceColour : on.shipNumber != 0 ? HitRed : MissBlue;
        const Colour shown = game_.ComputerCellColour(static_cast<CellIndex>(cell));
        if (shown != expected) {
            Break("computer cell " + std::to_string(cell) + " shows colour " + std::to_string(shown) +
                  ", not " + std::to_string(expected));
            // Leaves only this loop: the first wrong cell is reported, and the player's board is
            // still checked.
            break;
        }
    }
    if (!game_.Player().BattleStarted()) {
        return;
    }
    // The player's board shows the fleet in its colours, numbered, and every shot.
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        const GridCell& on = shared.PlayerGrid.at(Slot(cell));
        // A shot outranks the ship's own colour. A cell of ship 2 shows palette slot 1 until it is
        // hit and red afterwards, and a shot at open water shows the miss colour.
        const Colour expected = on.shot              ? (on.shipNumber != 0 ? HitRed : MissBlue)
                                : on.shipNumber != 0 ? ShipColour(on.shipNumber)
                                                     : ButtonFaceColour;
        const Colour shown = game_.PlayerCellColour(static_cast<CellIndex>(cell));
        if (shown != expected) {
            Break("player cell " + std::to_string(cell) + " shows colour " + std::to_string(shown) +
                  ", not " + std::to_string(expected));
            break;
        }
        // The number does not depend on the shot flag, so a ship cell keeps its caption after a
        // hit. Open water has an empty one.
        const std::string caption = on.shipNumber != 0 ? std::to_string(on.shipNumber) : std::string();
        const std::string shownCaption = game_.PlayerCellCaption(static_cast<CellIndex>(cell));
        if (shownCaption != caption) {
            Break("player cell " + std::to_string(cell) + " is captioned \"" + shownCaption +
                  "\" over ship " + std::to_string(on.shipNumber));
            break;
        }
    }
}

// Treats the end screen as one state made of several signs and follows it from event to event. It
// needs the end flags that CheckMessages set for this event.
void Invariants::CheckScreens(const Battle* computer) {
    const bool fine = game_.StartCaption() == "Fine";
    const bool computerShown = computer != nullptr && game_.ComputerWindowShown();
    // All signs must hold together; with the computer window still showing, for instance, the end
    // screen does not count as there.
    const bool showing =
        fine && game_.SplashShown() && game_.StartButtonShown() && computer != nullptr && !computerShown;
    // Only the change from hidden to showing counts. A screen that stays up over three events is
    // one, and one that goes away and returns makes two.
    if (showing && !endScreenShowing_) {
        ++endScreens_;
    }
    endScreenShowing_ = showing;
    const bool ended = won_ || lost_;
    if (endScreens_ > 1) {
        Break("the end screen came a second time");
    }
    if (fine && !ended) {
        Break("the start button reads \"Fine\" before the game was won or lost");
    }
    // Asked only in the event that ended the game; later events may find the end screen gone.
    if (endedThisEvent_ && !showing) {
        Break("the game ended without the end screen");
    }
    if (game_.Player().BattleStarted() && !ended) {
        if (!computerShown) {
            Break("the computer window is gone during the battle");
        }
        if (game_.SplashShown()) {
            Break("the splash covers the board during the battle");
        }
        if (!game_.Shared().PlayerTurn) {
            Break("control came back during the battle with the turn the computer's");
        }
    }
    // Together with the test above, this ties the window to the battle: it must show while the
    // battle runs and at no other time.
    if (computerShown && (!game_.Player().BattleStarted() || ended)) {
        Break(std::string("the computer window shows ") + (ended ? "after the end" : "before \"Ok\""));
    }
}
