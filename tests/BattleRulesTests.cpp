// The battle without windows: the player's shots and their count, the order
// in which a shot's results are shown, and what stays once the game is over.
#include "RulesFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Records, in order, what the two windows are told, so a test can see that
// a marker shows before the computer replies or a message before the end.
class BattleRules : public RulesFixture, protected PlayerView {
protected:
    // The computer window needs its own listener because the fixture is itself the player window's
    // view and both interfaces have a CellChanged. The prefixes "computer cell" and "player cell"
    // tell the two apart in the shared log.
    struct ComputerLog final : ComputerView {
        explicit ComputerLog(std::vector<std::string>& log)
            : log(log) {}
        void CellChanged(CellIndex cell) override { log.push_back("computer cell " + std::to_string(cell)); }
        // Header changes are left out of the log on purpose: some tests compare its exact size and
        // positions, and an extra entry would shift them.
        void HeadersChanged() override {}
        void MarkersChanged() override { log.emplace_back("computer marker"); }
        void VisibilityChanged() override { log.emplace_back("computer window"); }
        void TurnPlayed() override { log.emplace_back("turn"); }
        std::vector<std::string>& log;
    };

    void SetUp() override {
        StartBattle();
        Attach();
    }
    // Kept apart from SetUp because a test that starts another game in its body has to connect the
    // views and the message hook again.
    void Attach() {
        Player().Attach(*this);
        Computer().Attach(computerLog);
        // The window's state is read at the moment the message is shown, not when the test later
        // looks. That is how a test can tell a message over the battle from one that follows the
        // closing of the window.
        host.onShow = [this](const RecordingHost::Message& /*message*/) {
            log.push_back("message while the computer window is " +
                          std::string(Computer().Screen().windowVisible ? "shown" : "hidden"));
        };
    }
    void CellChanged(CellIndex cell) override { log.push_back("player cell " + std::to_string(cell)); }
    void HeadersChanged() override {}
    void FleetStatusChanged() override { log.emplace_back("player status"); }

    void Fire(int cell) { Computer().FireAt(static_cast<CellIndex>(cell)); }
    std::vector<std::string> log;
    // Holds a reference to log rather than a copy, so both windows write into one sequence and
    // log.clear() empties it for both.
    ComputerLog computerLog{log};
};

TEST_F(BattleRules, TheVictoryCountsTheShotsFiredNotTheRefusedClicks) {
    const std::vector<int> water = ComputerCells(false);
    Fire(water.front());
    // Drops the first shot's entries, including its "turn", so the count below sees only what the
    // second click on the same cell does.
    log.clear();
    Fire(water.front());
    EXPECT_EQ(std::count(log.begin(), log.end(), "turn"), 0) << "a refused click plays no turn";
    EXPECT_EQ(Computer().LastTurn().number, 1);
    // An assertion that stops the test here, since back() on an empty vector would be undefined
    // behaviour.
    ASSERT_EQ(host.shown.size(), 1U);
    EXPECT_EQ(host.shown.back().prompt, "Scegli un altra casella");
    EXPECT_EQ(host.shown.back().title, "   CASELLA GIA UTILIZZATA   ");
    for (const int cell : ComputerCells(true)) {
        Fire(cell);
    }
    // One miss and the 17 ship cells: the click on the used cell fired nothing.
    EXPECT_EQ(host.shown.back().prompt, "Complimenti, hai vinto in 18 colpi");
    EXPECT_EQ(host.shown.back().title, "VITTORIA");
    EXPECT_EQ(Computer().PlayerShots(), 18);
}

// Finds one whole ship through its number, fires at its cells one by one, and checks the log of
// the last shot: own cell, marker, then the reply.
TEST_F(BattleRules, ASinkingShotShowsItsMarkerBeforeTheComputerReplies) {
    const int n = Shared().ComputerGrid.at(static_cast<std::size_t>(ComputerCells(true).front())).shipNumber;
    std::vector<int> cells;
    // Gathers the cells that share the number of the first ship cell. The last one collected is
    // the shot that sinks the ship.
    for (const int cell : ComputerCells(true)) {
        if (Shared().ComputerGrid.at(static_cast<std::size_t>(cell)).shipNumber == n) {
            cells.push_back(cell);
        }
    }
    for (const int cell : cells) {
        // Cleared before each shot, so after the loop the log holds the sinking shot alone.
        log.clear();
        Fire(cell);
    }
    ASSERT_GE(log.size(), 3U);
    EXPECT_EQ(log.at(0), "computer cell " + std::to_string(cells.back()));
    EXPECT_EQ(Computer().LastTurn().sunk, n);
    EXPECT_EQ(Computer().LastTurn().shipsLeft, FleetSize - 1);
    EXPECT_EQ(log.at(1), "computer marker");
    // Looking for the text backwards from position 0 can match only at the start, so the result is
    // 0 exactly when the entry begins with "player cell". The cell number is left open because the
    // reply is not scripted.
    EXPECT_EQ(log.at(2).rfind("player cell", 0), 0U) << "then the computer's shot";
    // The rules' marker array is indexed by the ship number itself.
    EXPECT_TRUE(Computer().Screen().sunkMarker.at(static_cast<std::size_t>(n)));
}

// The computer's reply that sinks a ship ends its hunt there: the status
// shows the ship sunk, and the next reply searches the board again.
TEST_F(BattleRules, TheComputerSinkingAShipEndsItsHunt) {
    const std::vector<int> water = ComputerCells(false);
    // The submarine lies on 1 and 11: a search hit on 1, then a probe of its
    // first free neighbour, 11 on its right.
    random.script = {DrawFor(1), 0.0F};
    // The first reply uses the first draw and hits 1, leaving a hunt open. The shot at the next
    // water cell lets the computer use the second draw for its probe.
    Fire(water.at(0));
    ASSERT_EQ(Computer().Hunt().lastHit, 1);
    Fire(water.at(1));
    const TurnNews& news = Computer().LastTurn();
    EXPECT_EQ(news.reply, 11);
    EXPECT_EQ(news.replySunk, 1);
    EXPECT_EQ(Computer().PlayerSunk(), 1);
    EXPECT_TRUE(Screen().sunkMarker.at(1));
    // A lastHit of 0 stands for no hit to follow up, which works because board cells are numbered
    // from 1.
    EXPECT_EQ(Computer().Hunt().lastHit, 0) << "the sink ends the hunt";
    EXPECT_FALSE(Computer().Hunt().probeNeighbours);
    EXPECT_EQ(Computer().Hunt().direction, Targeting::None);
    // Cell 50 touches neither 1 nor 11, so a reply there can only come from a fresh search.
    random.script = {DrawFor(50)};
    Fire(water.at(2));
    EXPECT_EQ(Computer().LastTurn().reply, 50) << "a search, not a probe around 1";
}

// Sinks the whole fleet with no misses and reads the log of the winning shot.
TEST_F(BattleRules, TheVictoryMessageComesWhileTheBattleShowsThenTheEndScreen) {
    for (const int cell : ComputerCells(true)) {
        log.clear();
        Fire(cell);
    }
    // The last turn is told before the end of the game, which can say it then.
    const std::vector<std::string> last = {"computer marker", "turn",
                                           "message while the computer window is shown", "computer window"};
    // Five entries are the cell change plus the four listed above. A reply would add a "player
    // cell" entry.
    ASSERT_EQ(log.size(), 5U) << "the winning shot is not answered";
    // The first entry is skipped because it carries the number of the winning cell, which is
    // checked below through the turn's shot.
    EXPECT_EQ(std::vector<std::string>(log.begin() + 1, log.end()), last);
    const TurnNews& won = Computer().LastTurn();
    EXPECT_EQ(won.shot, ComputerCells(true).back());
    EXPECT_TRUE(won.hit);
    EXPECT_NE(won.sunk, 0);
    EXPECT_EQ(won.shipsLeft, 0);
    EXPECT_EQ(won.reply, NoCell);
    EXPECT_EQ(won.number, Computer().PlayerShots());
    EXPECT_TRUE(Screen().splashVisible);
    EXPECT_EQ(Screen().startCaption, "Fine");
    EXPECT_FALSE(Computer().Screen().windowVisible);
}

// The player fires at all the water first and then at every ship cell but one, so the computer has
// time to win and the player cannot.
TEST_F(BattleRules, TheDefeatMessageComesWhileTheBattleShowsThenTheEndScreen) {
    std::vector<int> shots = ComputerCells(false);
    const std::vector<int> ships = ComputerCells(true);
    shots.insert(shots.end(), ships.begin(), ships.end() - 1); // never the winning cell
    for (const int cell : shots) {
        // Checked before the log is cleared, so once the window has closed the log still holds the
        // losing turn.
        if (!Computer().Screen().windowVisible) {
            break;
        }
        log.clear();
        Fire(cell);
    }
    // Every cell in shots is different, so no click is refused and the defeat is the single
    // message.
    ASSERT_EQ(host.shown.size(), 1U);
    EXPECT_EQ(host.shown.back().title, "Tutta la tua flotta è stata distrutta");
    const auto message = std::find(log.begin(), log.end(), "message while the computer window is shown");
    ASSERT_NE(message, log.end());
    // The search stops at the message and returns that position when nothing is found, so equality
    // means the window had not closed earlier.
    EXPECT_EQ(std::find(log.begin(), message, "computer window"), message) << "the end comes after";
    EXPECT_EQ(log.back(), "computer window");
    // Guards the step back to message - 1 below, which would be invalid if the message were the
    // first entry.
    ASSERT_NE(message, log.begin());
    EXPECT_EQ(*(message - 1), "turn") << "the last turn is told before the message";
    const TurnNews& lost = Computer().LastTurn();
    EXPECT_NE(lost.reply, NoCell);
    EXPECT_NE(lost.replySunk, 0) << "the reply sank the last ship";
    EXPECT_EQ(lost.replySunk, lost.replyShip);
    EXPECT_EQ(Computer().PlayerSunk(), FleetSize);
}

TEST_F(BattleRules, OkAndTheMoveMenuStayDisabledThroughTheBattleAndAfterTheEnd) {
    // One check reused at four moments: the start of the battle, after a shot, after the victory,
    // and after the menu item is chosen.
    const auto disabled = [this] {
        EXPECT_FALSE(Screen().okEnabled);
        EXPECT_FALSE(Screen().moveMenuEnabled);
        for (const OptionState& option : Screen().shipOption) {
            EXPECT_FALSE(option.enabled);
        }
    };
    disabled();
    Fire(ComputerCells(false).front());
    disabled();
    for (const int cell : ComputerCells(true)) {
        Fire(cell);
    }
    disabled();
    Player().ChooseNewGame();
    disabled();
}

TEST_F(BattleRules, TheMenuItemDuringTheBattleOnlyDisablesItself) {
    Fire(ComputerCells(false).front());
    // A copy taken by value, so it keeps the state from before the menu choice for the comparisons
    // below.
    const PlayerScreen before = Screen();
    const int shotsBefore = Computer().PlayerShots();
    Player().ChooseNewGame();
    EXPECT_FALSE(Screen().newGameItemEnabled);
    EXPECT_FALSE(Screen().splashVisible);
    EXPECT_EQ(Screen().cellColour, before.cellColour);
    EXPECT_EQ(Screen().statusSquare, before.statusSquare);
    EXPECT_TRUE(Computer().Screen().windowVisible);
    EXPECT_TRUE(Shared().PlayerTurn);
    EXPECT_EQ(Computer().PlayerShots(), shotsBefore);
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(host.ends, 0);
}

// Won or lost, the board the menu item uncovers keeps every mark, number,
// square and marker; the game does not restart.
TEST_F(BattleRules, TheBoardUncoveredAfterEitherEndKeepsEverything) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "victory" : "defeat");
        NewGame();
        StartBattle();
        Attach();
        // For a win these are the ship cells. For a defeat they are the water cells, followed by
        // all the ship cells but the last.
        std::vector<int> shots = ComputerCells(!win);
        if (!win) {
            const std::vector<int> ships = ComputerCells(true);
            shots.insert(shots.end(), ships.begin(), ships.end() - 1);
        }
        for (const int cell : shots) {
            // Shots left over once the game has ended are skipped, so nothing more is fired before
            // the screens are copied.
            if (Computer().Screen().windowVisible) {
                Computer().FireAt(static_cast<CellIndex>(cell));
            }
        }
        // Confirms that this pass really reached an end; otherwise the comparisons below would
        // describe a battle still running.
        ASSERT_EQ(Screen().startCaption, "Fine");
        const PlayerScreen atTheEnd = Screen();
        const ComputerScreen computerAtTheEnd = Computer().Screen();
        Player().ChooseNewGame();
        EXPECT_FALSE(Screen().splashVisible);
        EXPECT_FALSE(Screen().startButtonVisible);
        EXPECT_FALSE(Screen().newGameItemEnabled);
        EXPECT_EQ(Screen().cellColour, atTheEnd.cellColour);
        EXPECT_EQ(Screen().cellCaption, atTheEnd.cellCaption);
        EXPECT_EQ(Screen().statusSquare, atTheEnd.statusSquare);
        EXPECT_EQ(Screen().sunkMarker, atTheEnd.sunkMarker);
        EXPECT_EQ(Computer().Screen().cellColour, computerAtTheEnd.cellColour);
        EXPECT_FALSE(Computer().Screen().windowVisible);
        // The first pass leaves the count at 1, so the second also relies on the new game starting
        // again from 0.
        EXPECT_EQ(host.ends, 0);
        Player().ChooseExit();
        EXPECT_EQ(host.ends, 1);
    }
}

} // namespace
