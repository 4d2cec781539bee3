// The rules of the battle: shots and their answers, the counters and what
// shows them, the messages, and the end of the game.
#include "Invariants.h"
#include "Names.h"
#include "computer/Form2.h"
#include "toolkit/ColourBox.h"

#include <QPushButton>

namespace {

// The colours of the battle, written out rather than read from the palette.
constexpr Colour HitRed = Rgb(255, 0, 0);
constexpr Colour MissBlue = Rgb(128, 128, 255);
constexpr Colour StatusGreen = Rgb(53, 130, 0);

Colour ShipColour(int shipNumber) {
    return ColourFromPaletteValue(PaletteValues.at(Slot(shipNumber - 1)));
}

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
int CountIn(const QString& prompt, const QString& before) {
    const QString after = QStringLiteral(" colpi");
    if (!prompt.startsWith(before) || !prompt.endsWith(after)) {
        return -1;
    }
    bool number = false;
    const int count = prompt.mid(before.size(), prompt.size() - before.size() - after.size()).toInt(&number);
    return number ? count : -1;
}

bool IsPlacementMessage(const QString& prompt) {
    return prompt == QStringLiteral("Selezionare la nave") ||
           prompt == QStringLiteral("Posiziona la nave nella griglia") ||
           prompt == QStringLiteral("Non puoi posizionare la nave sopra un altra nave");
}

} // namespace

void Invariants::CheckShots(Form2* computer) {
    const Module1& shared = session_.shared;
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
    computerShots_ += newPlayerShots;

    const std::string clicked = "the click on computer cell " + std::to_string(firedAt_);
    if (firedAt_ == NoCell) {
        if (newComputerShots != 0 || newPlayerShots != 0) {
            Break(std::to_string(newComputerShots) + " computer and " + std::to_string(newPlayerShots) +
                  " player cells were fired at without a click on the computer's board");
        }
    } else {
        ++playerShots_;
        if (computerBefore_.at(Slot(firedAt_)).shot) {
            if (newComputerShots != 0 || newPlayerShots != 0) {
                Break(clicked + ", fired at before, fired again");
            }
        } else {
            if (newComputerShots != 1 || !shared.ComputerGrid.at(Slot(firedAt_)).shot) {
                Break(clicked + " set " + std::to_string(newComputerShots) +
                      " shot flags, not its own alone");
            }
            // The winning shot is the only one the computer does not answer.
            const int answers = FleetSunk(shared.ComputerGrid) ? 0 : 1;
            if (newPlayerShots != answers) {
                Break(clicked + " was answered by " + std::to_string(newPlayerShots) +
                      " computer shots, not " + std::to_string(answers));
            }
        }
    }

    if (computer != nullptr) {
        if (computer->Rules().PlayerShots() != playerShots_) {
            Break("the computer window counts " + std::to_string(computer->Rules().PlayerShots()) +
                  " shots of the player, " + std::to_string(playerShots_) + " were fired");
        }
        if (computer->Rules().Hunt().computerShots != computerShots_) {
            Break("the computer counts " + std::to_string(computer->Rules().Hunt().computerShots) +
                  " shots of its own, " + std::to_string(computerShots_) + " cells were fired at");
        }
    }
}

void Invariants::CheckMessages() {
    const auto& shown = session_.messages.shown;
    int placementMessages = 0;
    int usedCellMessages = 0;
    for (std::size_t k = messagesSeen_; k < shown.size(); ++k) {
        const QString& prompt = shown.at(k).prompt;
        const QString& title = shown.at(k).title;
        const std::string words = "\"" + prompt.toStdString() + "\" (" + title.toStdString() + ")";
        if (title == QStringLiteral("VITTORIA")) {
            const int count = CountIn(prompt, QStringLiteral("Complimenti, hai vinto in "));
            if (count != playerShots_) {
                Break(words + " after " + std::to_string(playerShots_) + " shots of the player");
            }
            if (!FleetSunk(session_.shared.ComputerGrid)) {
                Break(words + " with computer ships afloat");
            }
            if (won_ || lost_) {
                Break(words + " after the game had already ended");
            }
            won_ = true;
            endedThisEvent_ = true;
        } else if (title == QStringLiteral("Tutta la tua flotta è stata distrutta")) {
            const int count = CountIn(prompt, QStringLiteral("Mi dispiace, hai perso in "));
            if (count != computerShots_) {
                Break(words + " after " + std::to_string(computerShots_) + " shots of the computer");
            }
            if (!FleetSunk(session_.shared.PlayerGrid)) {
                Break(words + " with player ships afloat");
            }
            if (won_ || lost_) {
                Break(words + " after the game had already ended");
            }
            lost_ = true;
            endedThisEvent_ = true;
        } else if (prompt == QStringLiteral("Scegli un altra casella") &&
                   title == QStringLiteral("   CASELLA GIA UTILIZZATA   ")) {
            ++usedCellMessages;
        } else if (IsPlacementMessage(prompt)) {
            ++placementMessages;
        } else if (prompt == QStringLiteral("Aspetta il tuo turno")) {
            Break(words + ": control came back while the turn was the computer's");
        } else {
            Break("unexpected message " + words);
        }
    }
    messagesSeen_ = shown.size();

    const bool usedCellClick = firedAt_ != NoCell && computerBefore_.at(Slot(firedAt_)).shot;
    if (usedCellMessages != (usedCellClick ? 1 : 0)) {
        Break(std::to_string(usedCellMessages) + " \"CASELLA GIA UTILIZZATA\" messages for " +
              (usedCellClick ? "a click on a used cell" : "an event that fired at no used cell"));
    }
    // A click that places a ship brings no message; every other click on the
    // board before "Ok" says why it placed nothing.
    const int refusedDrops = droppedAt_ != NoCell && shipsPlacedThisEvent_ == 0 ? 1 : 0;
    if (placementMessages != refusedDrops) {
        Break(std::to_string(placementMessages) + " placement messages for " +
              (refusedDrops != 0 ? "a refused drop" : "an event that refused no drop"));
    }
    // The fleet that goes down first ends the game, with its message, at once.
    if (!won_ && !lost_) {
        if (FleetSunk(session_.shared.ComputerGrid) && session_.Computer() != nullptr) {
            Break("the computer's fleet is sunk without the victory message");
        }
        if (session_.form1->Rules().BattleStarted() && FleetSunk(session_.shared.PlayerGrid)) {
            Break("the player's fleet is sunk without the defeat message");
        }
    }
}

void Invariants::CheckCounters(Form2* computer) {
    Form1& form1 = *session_.form1;
    const auto playerHits = HitsByShip(session_.shared.PlayerGrid);
    const auto computerHits = HitsByShip(session_.shared.ComputerGrid);
    int playerSunk = 0;
    int computerSunk = 0;
    for (int n = 1; n <= FleetSize; ++n) {
        const std::string ship = "ship " + std::to_string(n);
        const int playerLeft = ShipLengthOf(n) - playerHits.at(Slot(n));
        const int computerLeft = ShipLengthOf(n) - computerHits.at(Slot(n));
        playerSunk += playerLeft == 0 ? 1 : 0;
        computerSunk += computerLeft == 0 ? 1 : 0;
        if (form1.SunkMarker(n - 1).isHidden() != (playerLeft != 0)) {
            Break("the player's sunk marker of " + ship + " disagrees with its " +
                  std::to_string(playerLeft) + " cells left");
        }
        for (int k = 1; k <= ShipLengthOf(n); ++k) {
            const Colour expected = !form1.Rules().BattleStarted() ? ButtonFaceColour
                                    : k > playerLeft               ? HitRed
                                                                   : StatusGreen;
            if (form1.StatusSquare(n, k).BackColour() != expected) {
                Break("status square " + std::to_string(k) + " of the player's " + ship + " shows colour " +
                      std::to_string(form1.StatusSquare(n, k).BackColour()) + " with " +
                      std::to_string(playerLeft) + " cells left");
            }
        }
        if (computer == nullptr) {
            continue;
        }
        if (computer->Rules().PlayerShipsLeft(n) != playerLeft) {
            Break("the player's " + ship + " is counted with " +
                  std::to_string(computer->Rules().PlayerShipsLeft(n)) + " cells left, the board has " +
                  std::to_string(playerLeft));
        }
        if (computer->Rules().ComputerShipsLeft(n) != computerLeft) {
            Break("the computer's " + ship + " is counted with " +
                  std::to_string(computer->Rules().ComputerShipsLeft(n)) + " cells left, the board has " +
                  std::to_string(computerLeft));
        }
        if (computer->SunkMarker(n - 1).isHidden() != (computerLeft != 0)) {
            Break("the computer's sunk marker of " + ship + " disagrees with its " +
                  std::to_string(computerLeft) + " cells left");
        }
    }
    if (computer != nullptr &&
        (computer->Rules().PlayerSunk() != playerSunk || computer->Rules().ComputerSunk() != computerSunk)) {
        Break("ships sunk are counted " + std::to_string(computer->Rules().PlayerSunk()) + " (player) and " +
              std::to_string(computer->Rules().ComputerSunk()) + " (computer), the boards show " +
              std::to_string(playerSunk) + " and " + std::to_string(computerSunk));
    }
}

void Invariants::CheckColours(Form2* computer) {
    if (computer == nullptr) {
        return;
    }
    const Module1& shared = session_.shared;
    // The computer's board shows only shots, from its first moment.
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        const GridCell& on = shared.ComputerGrid.at(Slot(cell));
        const Colour expected = !on.shot ? ButtonFaceColour : on.shipNumber != 0 ? HitRed : MissBlue;
        const Colour shown = computer->Board().LBLCella.at(Slot(cell))->BackColour();
        if (shown != expected) {
            Break("computer cell " + std::to_string(cell) + " shows colour " + std::to_string(shown) +
                  ", not " + std::to_string(expected));
            break;
        }
    }
    Form1& form1 = *session_.form1;
    if (!form1.Rules().BattleStarted()) {
        return;
    }
    // The player's board shows the fleet in its colours, numbered, and every shot.
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        const GridCell& on = shared.PlayerGrid.at(Slot(cell));
        const Colour expected = on.shot              ? (on.shipNumber != 0 ? HitRed : MissBlue)
                                : on.shipNumber != 0 ? ShipColour(on.shipNumber)
                                                     : ButtonFaceColour;
        const ColourBox& box = form1.PlayerCell(static_cast<CellIndex>(cell));
        if (box.BackColour() != expected) {
            Break("player cell " + std::to_string(cell) + " shows colour " +
                  std::to_string(box.BackColour()) + ", not " + std::to_string(expected));
            break;
        }
        const QString caption = on.shipNumber != 0 ? QString::number(on.shipNumber) : QString();
        if (box.Caption() != caption) {
            Break("player cell " + std::to_string(cell) + " is captioned \"" + box.Caption().toStdString() +
                  "\" over ship " + std::to_string(on.shipNumber));
            break;
        }
    }
}

void Invariants::CheckScreens(Form2* computer) {
    Form1& form1 = *session_.form1;
    const bool fine = form1.StartButton().text() == QStringLiteral("Fine");
    const bool showing = fine && !form1.Splash().isHidden() && !form1.StartButton().isHidden() &&
                         computer != nullptr && computer->isHidden();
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
    if (endedThisEvent_ && !showing) {
        Break("the game ended without the end screen");
    }
    if (form1.Rules().BattleStarted() && !ended) {
        if (computer == nullptr || computer->isHidden()) {
            Break("the computer window is gone during the battle");
        }
        if (!form1.Splash().isHidden()) {
            Break("the splash covers the board during the battle");
        }
        if (!session_.shared.PlayerTurn) {
            Break("control came back during the battle with the turn the computer's");
        }
    }
    if (computer != nullptr && !computer->isHidden() && (!form1.Rules().BattleStarted() || ended)) {
        Break(std::string("the computer window shows ") + (ended ? "after the end" : "before \"Ok\""));
    }
}
