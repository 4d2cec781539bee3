/*
 * Plays seeded games by calling the game's player and battle objects directly, without pointer or
 * key input. Chooser reads the current screens and returns an Action: a description, a function to
 * run, and the facts the rule checker needs. PlayOneGame runs the action, folds its description
 * into the fingerprint and hands the facts to Invariants. Style and Chooser draw from the same
 * Dice, so adding, removing or reordering a draw changes the game that a seed gives.
 */
#include "RulesPlayer.h"

#include "CrashReport.h"
#include "Dice.h"
#include "Invariants.h"
#include "Names.h"
#include "RulesSession.h"

#include <vector>

namespace {

// How one game is played. Draw replaces all the defaults below, and its draws come before the
// first action's.
struct Style {
    bool aimToWin = true;
    double aim = 0.8;         // how often a shot goes where the aim says
    double nonsense = 0.05;   // actions on covered or disabled controls
    double leaveEarly = 0.02; // "Esci" at any moment, per game
    bool startFromMenu = false;

    static Style Draw(Dice& dice) {
        Style style;
        style.aimToWin = dice.Chance(0.5);
        style.aim = dice.Real(0.3, 1.0);
        style.nonsense = dice.Real(0.0, 0.15);
        // One game in ten may leave early. The chance is then tried before each action, not once
        // per game: at 0.01, about 37% of such games would get past 100 actions without it (0.99
        // to the power 100).
        style.leaveEarly = dice.Chance(0.1) ? 0.01 : 0.0;
        style.startFromMenu = dice.Chance(0.3);
        return style;
    }
    [[nodiscard]] std::string Describe() const {
        // std::to_string writes six decimals, so the first four characters keep two of them: 0.8
        // becomes "0.800000" and then "0.80".
        return std::string(aimToWin ? "aims to win" : "aims to lose") + ", aim " +
               std::to_string(aim).substr(0, 4) + ", nonsense " + std::to_string(nonsense).substr(0, 4) +
               (leaveEarly > 0 ? ", may leave" : "") + (startFromMenu ? ", starts from the menu" : "");
    }
};

// One step, chosen first and run later. The functions capture the chooser's this pointer, so an
// Action must not outlive its Chooser; cells and ships are captured by value because the locals
// are gone by then.
struct Action {
    std::string description;
    std::function<void()> feed;
    EventFacts facts;
};

// Chooses the next action from what the screens show.
class Chooser {
public:
    Chooser(RulesSession& session, Dice& dice, const Style& style)
        : session_(session)
        , dice_(dice)
        , style_(style) {}

    // The order of the tests sets the priority: leaving, nonsense, the splash, the battle window,
    // placement, and last the board after the end. When leaveEarly is 0 the first test stops
    // before the dice, so such games spend no draw on it.
    Action Next() {
        const PlayerScreen& screen = session_.Player().Screen();
        if (style_.leaveEarly > 0 && dice_.Chance(style_.leaveEarly)) {
            return {"Esci",
                    [this] {
                        session_.Player().ChooseExit();
                    },
                    {}};
        }
        if (dice_.Chance(style_.nonsense)) {
            return Nonsense();
        }
        // Tested before the battle and the placement, because a visible splash covers the board
        // and its button or the menu is the way on.
        if (screen.splashVisible) {
            return Covered(screen);
        }
        const Battle* battle = session_.BattleRules();
        if (battle != nullptr && battle->Screen().windowVisible) {
            return Shot(*battle);
        }
        if (!session_.Player().BattleStarted()) {
            return Placing(screen);
        }
        // The board uncovered after the end: look around, then leave.
        if (dice_.Chance(0.2)) {
            return {"Esci",
                    [this] {
                        session_.Player().ChooseExit();
                    },
                    {}};
        }
        return PointAtPlayerCell();
    }

private:
    CellIndex AnyCell() { return static_cast<CellIndex>(dice_.Between(FirstCell, LastCell)); }

    Action PointAtPlayerCell() {
        const CellIndex cell = AnyCell();
        return {"point at player cell " + std::to_string(cell),
                [this, cell] {
                    session_.Player().PointAt(cell);
                },
                {}};
    }

    // Handles the splash both at the start and at the end, when its button reads "Fine". With
    // "Fine" showing and the new game item enabled, the button is pressed 49% of the time and a
    // new game chosen 21% (0.7 x 0.3). The other 30% falls through to the code below, which takes
    // the menu if the style starts from it and otherwise presses the same button.
    Action Covered(const PlayerScreen& screen) {
        if (screen.startCaption == "Fine" && !dice_.Chance(0.3)) {
            if (screen.newGameItemEnabled && dice_.Chance(0.3)) {
                return {"menu: Inizia una nuova partita",
                        [this] {
                            session_.Player().ChooseNewGame();
                        },
                        {}};
            }
            return {"press Fine",
                    [this] {
                        session_.Player().PressStartButton();
                    },
                    {}};
        }
        if (style_.startFromMenu && screen.newGameItemEnabled) {
            return {"menu: Inizia una nuova partita",
                    [this] {
                        session_.Player().ChooseNewGame();
                    },
                    {}};
        }
        return {"press the start button",
                [this] {
                    session_.Player().PressStartButton();
                },
                {}};
    }

    // With no ship selected, tries "Ok" first and then an enabled ship. If neither is taken, or a
    // ship is already selected, the weighted choice below decides, so stray clicks and pointing
    // also happen with nothing selected.
    Action Placing(const PlayerScreen& screen) {
        const int selected = session_.Player().SelectedShip();
        if (selected == NoShipSelected) {
            if (screen.okEnabled && dice_.Chance(0.7)) {
                return {"Ok",
                        [this] {
                            session_.Player().ConfirmFleet();
                        },
                        {}};
            }
            std::vector<int> enabled;
            for (int ship = 0; ship < FleetSize; ++ship) {
                if (screen.shipOption.at(Slot(ship)).enabled) {
                    enabled.push_back(ship);
                }
            }
            if (!enabled.empty() && dice_.Chance(0.85)) {
                const int ship = dice_.Pick(enabled);
                return {"choose " + ShipName(ship),
                        [this, ship] {
                            session_.Player().ChooseShip(ship);
                        },
                        {}};
            }
        }
        // The weights are relative and add up to 85: a drop under the pointer comes up about 47%
        // of the time (40/85), pointing about 29%, and the last one, a click on a random cell,
        // about 5%.
        switch (dice_.Weighted({40, 25, 8, 4, 4, 4})) {
        case 0: { // a drop where the pointer already is
            const CellIndex cell = session_.Player().LastSeenCell();
            // NoCell means there is no cell under the pointer to drop on, so the action points at
            // one instead.
            if (cell != NoCell) {
                return ClickPlayerCell(cell);
            }
            return PointAtPlayerCell();
        }
        case 1:
            return PointAtPlayerCell();
        case 2: {
            const bool across = dice_.Chance(0.5);
            return {across ? "Orizzontale" : "Verticale",
                    [this, across] {
                        session_.Player().ChooseOrientation(across);
                    },
                    {}};
        }
        case 3:
            // A disabled "Annulla" is not pressed here; that belongs to Nonsense. A click on a
            // random cell takes its turn.
            if (screen.cancelEnabled) {
                return {"Annulla",
                        [this] {
                            session_.Player().Cancel();
                        },
                        {}};
            }
            return ClickPlayerCell(AnyCell());
        case 4:
            return MoveShip();
        default:
            return ClickPlayerCell(AnyCell());
        }
    }

    // The click goes through the session, and the same cell is written in the facts, so the
    // checker can compare the cell meant with the cell clicked. Changing one without the other
    // makes the two disagree.
    Action ClickPlayerCell(CellIndex cell) {
        Action action{"click player cell " + std::to_string(cell),
                      [this, cell] {
                          session_.ClickPlayerCell(cell);
                      },
                      {}};
        action.facts.playerCell = cell;
        return action;
    }

    Action MoveShip() {
        // The menu's Click enables the items of the placed ships, then one is
        // picked if its item is enabled; else the menu closes unpicked.
        const int ship = dice_.Between(0, FleetSize - 1);
        Action action{"Modifica Posizione: " + ShipName(ship),
                      [this, ship] {
                          session_.Player().OpenMoveShipMenu();
                          // Read when the action runs, after the menu has opened, because opening
                          // it is what updates the items.
                          if (session_.Player().Screen().moveItemEnabled.at(Slot(ship))) {
                              session_.PickShipToMove(ship);
                          }
                      },
                      {}};
        // The facts are filled before the menu opens, so they go by the ship's placement and not
        // by its item. For a ship not placed, movedShip stays -1 and the checker expects no pick.
        if (session_.Player().PlacedShip(ship).placed) {
            action.facts.movedShip = ship;
        }
        return action;
    }

    // Mostly fires at the computer's board. First comes a 5% chance of only pointing, then 3% of
    // the remainder, about 2.9% overall, for a click on the player's own board.
    Action Shot(const Battle& battle) {
        if (dice_.Chance(0.05)) {
            const CellIndex cell = AnyCell();
            return {"point at computer cell " + std::to_string(cell),
                    [this, cell] {
                        session_.BattleRules()->PointAt(cell);
                    },
                    {}};
        }
        if (dice_.Chance(0.03)) {
            // The player's board takes no clicks in the battle.
            return ClickPlayerCell(AnyCell());
        }
        const Grid& grid = session_.Shared().ComputerGrid;
        std::vector<CellIndex> aimed;
        for (int cell = FirstCell; cell <= LastCell; ++cell) {
            const GridCell& on = grid.at(Slot(cell));
            // Looks straight into the computer's grid. A game aiming to win collects ship cells
            // not yet fired at, and one aiming to lose collects water not yet fired at.
            if (!on.shot && (on.shipNumber != 0) == style_.aimToWin) {
                aimed.push_back(static_cast<CellIndex>(cell));
            }
        }
        // With no cell left to aim at, the dice are not asked about the aim and a random cell is
        // taken. That random cell may already have been fired at, so repeated shots are tried too.
        const CellIndex cell = !aimed.empty() && dice_.Chance(style_.aim) ? dice_.Pick(aimed) : AnyCell();
        static_cast<void>(battle);
        Action action{"fire at computer cell " + std::to_string(cell),
                      [this, cell] {
                          session_.ClickComputerCell(cell);
                      },
                      {}};
        action.facts.computerCell = cell;
        return action;
    }

    // Actions the screens do not offer: the rules must refuse them, and none
    // may click a cell or pick a ship.
    Action Nonsense() {
        // Ship and cell are drawn before the kind of nonsense, whether or not that kind needs
        // them, so the number of draws up to the switch is the same for each kind.
        const PlayerScreen& screen = session_.Player().Screen();
        const int ship = dice_.Between(0, FleetSize - 1);
        const CellIndex cell = AnyCell();
        switch (dice_.Between(0, 6)) {
        case 0:
            if (screen.splashVisible) {
                return {"click covered player cell " + std::to_string(cell),
                        [this, cell] {
                            // Calls the player object directly and leaves the facts empty, unlike
                            // ClickPlayerCell above: a covered cell must take no click, so one
                            // that gets through disagrees with the facts.
                            session_.Player().Activate(cell);
                        },
                        {}};
            }
            break;
        case 1:
            // Under the splash even an enabled option counts as unavailable, since the player
            // cannot reach it. The cases for "Annulla" and "Ok" follow the same rule.
            if (!screen.shipOption.at(Slot(ship)).enabled || screen.splashVisible) {
                return {"choose unavailable " + ShipName(ship),
                        [this, ship] {
                            session_.Player().ChooseShip(ship);
                        },
                        {}};
            }
            break;
        case 2:
            if (!screen.cancelEnabled || screen.splashVisible) {
                return {"unavailable Annulla",
                        [this] {
                            session_.Player().Cancel();
                        },
                        {}};
            }
            break;
        case 3:
            if (!screen.okEnabled || screen.splashVisible) {
                return {"unavailable Ok",
                        [this] {
                            session_.Player().ConfirmFleet();
                        },
                        {}};
            }
            break;
        case 4:
            // Either a disabled menu or a disabled item is enough. The pick is made without
            // opening the menu first, so the items stay as they were.
            if (!screen.moveMenuEnabled || !screen.moveItemEnabled.at(Slot(ship))) {
                return {"unavailable pick of " + ShipName(ship),
                        [this, ship] {
                            session_.Player().PickShipToMove(ship);
                        },
                        {}};
            }
            break;
        case 5:
            // BattleRules may be null, in which case there is no board to fire at; the kind
            // applies only to a battle that exists with its window hidden.
            if (session_.BattleRules() != nullptr && !session_.BattleRules()->Screen().windowVisible) {
                return {"fire at hidden computer cell " + std::to_string(cell),
                        [this, cell] {
                            session_.BattleRules()->FireAt(cell);
                        },
                        {}};
            }
            break;
        default:
            if (!screen.startButtonVisible) {
                return {"press the hidden start button",
                        [this] {
                            session_.Player().PressStartButton();
                        },
                        {}};
            }
            break;
        }
        // Nothing of that kind is unavailable right now.
        return PointAtPlayerCell();
    }

    // All three are references, so the session, the dice and the style must outlive the chooser;
    // PlayOneGame declares them before it.
    RulesSession& session_;
    Dice& dice_;
    const Style& style_;
};

} // namespace

RulesPlayer::RulesPlayer(std::uint32_t seed)
    : seed_(seed) {
    soak::InstallCrashReport();
    soak::SetReplayTool("evoduru-rules-soak");
}

GameResult RulesPlayer::PlayOneGame() {
    GameResult result;
    result.seed = seed_++;
    result.fingerprint = EmptyFingerprint;
    Dice dice(result.seed);
    const Style style = Style::Draw(dice);
    result.style = style.Describe();

    RulesSession session(GameSeedFor(result.seed));
    Invariants rules(session);
    Chooser chooser(session, dice, style);
    // Counts from 1, so index is also the number of actions played. A game still running after
    // MaxActions stops there, with Ends() at 0.
    for (int index = 1; index <= MaxActions && session.Ends() == 0; ++index) {
        const Action action = chooser.Next();
        if (trace_) {
            trace_(index, action.description);
        }
        soak::NoteEventStart(result.seed, index, action.description);
        session.random.StartEvent();
        action.feed();
        soak::NoteEventEnd();
        result.events = index;
        result.fingerprint = Fingerprint(result.fingerprint, action.description);
        // Without checks no broken rule can stop the game, only its end or MaxActions. The checker
        // then sees no event, and the shot counts read from it after the loop do not follow the
        // game.
        if (skipChecks_) {
            continue;
        }
        if (StopAtBrokenRules(result, index, action.description, rules.AfterEvent(action.facts))) {
            break;
        }
    }
    result.playerShots = rules.PlayerShots();
    result.computerShots = rules.ComputerShots();
    // From the battle itself: the checks may have been skipped.
    const Battle* battle = session.Computer();
    // A null battle means neither side has won or lost. Otherwise the player has won when the
    // whole computer fleet is sunk, and lost when the player's own is.
    result.outcome = OutcomeOf(result, battle != nullptr && battle->ComputerSunk() == FleetSize,
                               battle != nullptr && battle->PlayerSunk() == FleetSize, session.Ends() > 0);
    return result;
}
