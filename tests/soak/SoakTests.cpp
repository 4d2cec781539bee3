// The random-play soak under CTest: a few thousand seeded games in eight
// shards that run side by side, every rule checked after every event. The
// number of games comes from EVODURU_SOAK_GAMES (all shards together).
#include "FocusRules.h"
#include "Invariants.h"
#include "RandomPlayer.h"
#include "SoakSession.h"
#include "WindowsShown.h"
#include "computer/Form2.h"
#include "testsupport/PlayerInput.h"
#include "toolkit/ColourBox.h"

#include <QPushButton>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

// Each shard plays its own run of consecutive seeds through the real windows and reports broken
// rules, unfinished games and a lopsided mix of outcomes. Beside it stand tests of the soak's own
// tools: that a seed gives the same game whatever was played before, and that the rule checkers
// name faults planted on purpose. Those tests build their sessions from fixed seeds, so the size
// of the soak does not touch them.
constexpr int Shards = 8;
// About half a minute a shard; the sanitizers make every event twice as slow.
#ifdef __SANITIZE_ADDRESS__
constexpr int DefaultGames = 2000;
#else
constexpr int DefaultGames = 4000;
#endif

// Text that is no number reads as 0 through atoi, so unset, unreadable, zero and negative values
// all end in the default and a run is never empty by accident.
int SoakGames() {
    const char* text = std::getenv("EVODURU_SOAK_GAMES");
    const int games = text != nullptr ? std::atoi(text) : DefaultGames;
    return games > 0 ? games : DefaultGames;
}

// The text carries the replay command with the failing seed filled in, since the seed alone is
// enough to play that game again.
std::string Describe(const SoakFailure& failure) {
    std::ostringstream text;
    text << "seed " << failure.seed << ", event " << failure.event << " (" << failure.eventDescription
         << "): " << failure.rule << "\n  replay: evoduru-soak --games 1 --seed " << failure.seed
         << " --trace";
    return text.str();
}

// The parameter is the shard's number, counted from 0.
class RandomGames : public ::testing::TestWithParam<int> {};

// Plays the shard's seeds one after another with a single player. Broken rules and unfinished
// games are recorded without ending the test, so one bad game does not hide the next.
TEST_P(RandomGames, KeepEveryRule) {
    const int games = SoakGames();
    const int shard = GetParam();
    // The range is half open and each shard ends where the next begins, so no seed is skipped or
    // played twice. With 4000 games, shard 3 gets 1501 up to but not including 2001; with 10 games
    // it gets 4 and 5, while shard 0 gets only 1.
    const auto first = static_cast<std::uint32_t>(1 + games * shard / Shards);
    const auto end = static_cast<std::uint32_t>(1 + games * (shard + 1) / Shards);
    RandomPlayer player(first);
    std::map<GameOutcome, int> outcomes;
    int failures = 0;
    long keyEvents = 0;
    long readerEvents = 0;
    int keyboardAlone = 0;
    // The loop ends only because each game moves the player on to the next seed.
    while (player.NextSeed() < end) {
        const GameResult game = player.PlayOneGame();
        ++outcomes[game.outcome];
        keyEvents += game.keyEvents;
        readerEvents += game.readerEvents;
        keyboardAlone += KeyboardAlone(game) ? 1 : 0;
        if (game.failure) {
            ++failures;
            ADD_FAILURE() << Describe(*game.failure) << "\n  style: " << game.style;
        }
        EXPECT_NE(game.outcome, GameOutcome::Unfinished) << "seed " << game.seed << " (" << game.style << ")";
        if (failures >= 10) {
            break; // enough to go on; the rest would only repeat them
        }
    }
    // This is the number of seeds assigned, not a count of games played. The two agree where it is
    // used below, because the loop leaves early only after failures.
    const int played = static_cast<int>(end - first);
    std::cout << "seeds " << first << ".." << end - 1 << ": " << outcomes[GameOutcome::Victory]
              << " victories, " << outcomes[GameOutcome::Defeat] << " defeats, "
              << outcomes[GameOutcome::EndedEarly] << " ended early; " << keyEvents << " keyboard and "
              << readerEvents << " screen-reader events, " << keyboardAlone
              << " games played to the end with the keyboard alone\n";
    // The player's bias has to carry most games through the battle, both ways.
    if (played >= 100 && failures == 0) {
        // With 500 games in a shard, more than 100 must be won, more than 100 lost and more than
        // 25 finished by keyboard alone. Below 100 games chance weighs too much for such shares.
        EXPECT_GT(outcomes[GameOutcome::Victory], played / 5);
        EXPECT_GT(outcomes[GameOutcome::Defeat], played / 5);
        // Some games are won or lost from the keyboard alone.
        EXPECT_GT(keyboardAlone, played / 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomGames, ::testing::Range(0, Shards));

// The second player starts at seed 9 and plays 9, 10 and 11 first, so its fourth game is seed 12,
// the one the first player began with.
TEST(RandomPlayer, ASeedReplaysItsGameWhateverCameBefore) {
    RandomPlayer alone(12);
    const GameResult first = alone.PlayOneGame();
    RandomPlayer afterOthers(9);
    for (int k = 0; k < 3; ++k) {
        afterOthers.PlayOneGame();
    }
    const GameResult again = afterOthers.PlayOneGame();
    // This one must stop the test: with another seed, the comparisons below would set two
    // different games against each other.
    ASSERT_EQ(again.seed, 12U);
    EXPECT_EQ(again.fingerprint, first.fingerprint);
    EXPECT_EQ(again.events, first.events);
    EXPECT_EQ(again.outcome, first.outcome);
    EXPECT_EQ(again.computerShots, first.computerShots);
    // Two games that stopped at once would also be equal, so the game must have some length.
    EXPECT_GT(first.events, 10);
}

// A checker that never complains proves nothing: each corruption of a game in
// its battle must be named.
TEST(Invariants, NameEveryCorruptionOfABattle) {
    struct Case {
        const char* name;
        std::function<void(GameSession&)> corrupt;
        const char* named; // a piece of the rule broken
    };
    const std::vector<Case> cases = {
        {"a cleared shot flag",
         [](GameSession& s) {
             for (GridCell& cell : s.Shared().PlayerGrid) {
                 cell.shot = false;
             }
         },
         "lost its shot flag"},
        {"entry 0 in use",
         [](GameSession& s) {
             s.Shared().ComputerGrid.at(0).shipNumber = 2;
         },
         "entry 0"},
        {"a ship grown by a cell",
         [](GameSession& s) {
             // Only the first cell that is both empty and not yet shot is changed, so ship 5 grows
             // by exactly one cell and no shot is rewritten.
             for (int cell = 1; cell <= 100; ++cell) {
                 GridCell& on = s.Shared().PlayerGrid.at(static_cast<std::size_t>(cell));
                 if (on.shipNumber == 0 && !on.shot) {
                     on.shipNumber = 5;
                     return;
                 }
             }
         },
         "holds ship 5"},
        {"the turn kept by the computer",
         [](GameSession& s) {
             s.Shared().PlayerTurn = false;
         },
         "turn"},
        {"a miss painted as a hit",
         [](GameSession& s) {
             for (int cell = 1; cell <= 100; ++cell) {
                 if (s.Shared().ComputerGrid.at(static_cast<std::size_t>(cell)).shipNumber == 0) {
                     s.Computer()->Board().LBLCella.at(static_cast<std::size_t>(cell))->SetBackColour(255);
                     return;
                 }
             }
         },
         "shows colour 255"},
        {"a victory counted wrong",
         [](GameSession& s) {
             // The battle has had a single click on the computer's board by then, so a victory in
             // 3 shots cannot be true.
             s.host.ShowMessage("Complimenti, hai vinto in 3 colpi", "VITTORIA");
         },
         "hai vinto in 3 colpi"},
    };
    // Every case gets a new session and a new checker from the same seed, so a corruption cannot
    // leak into the next case.
    for (const Case& c : cases) {
        SoakSession session(7);
        WindowsShown shown(session);
        Invariants rules(shown);
        Form1& form1 = *session.form1;
        // Checking each step of the set-up shows that the checker is silent on a sound game; what
        // it names later then comes from the corruption.
        const auto expectClean = [&](const EventFacts& facts) {
            const std::vector<std::string> broken = rules.AfterEvent(facts);
            EXPECT_TRUE(broken.empty()) << c.name << ": " << (broken.empty() ? "" : broken.front());
        };
        input::Click(form1.StartButton());
        expectClean({});
        // Ships go to every second cell: ship 0 to cell 2, ship 1 to cell 4, ship 2 to cell 6. The
        // pointer moves onto the cell before the click, and only the click passes facts that name
        // the cell.
        for (int ship = 0; ship < FleetSize; ++ship) {
            input::ClickOption(form1.ShipOption(ship));
            input::MoveOnto(form1.PlayerCell(static_cast<CellIndex>(2 + 2 * ship)));
            expectClean({});
            input::Click(form1.PlayerCell(static_cast<CellIndex>(2 + 2 * ship)));
            expectClean({static_cast<CellIndex>(2 + 2 * ship)});
        }
        input::Click(form1.OkButton());
        expectClean({});
        input::Click(*session.Computer()->Board().LBLCella.at(50));
        expectClean({NoCell, 50});

        c.corrupt(session);
        // Empty facts say that no cell was clicked, so the changed state is all there is to
        // complain about.
        const std::vector<std::string> broken = rules.AfterEvent({});
        std::string all;
        for (const std::string& rule : broken) {
            all += rule + "\n";
        }
        // One corruption may break several rules at once, so all the texts are joined and the
        // expected piece may stand in any of them.
        EXPECT_NE(all.find(c.named), std::string::npos) << c.name << " went unnamed; named:\n" << all;
    }
}

// The focus rules must name what they see: a focus left under the splash,
// and a board with a second Tab stop.
TEST(FocusRules, NameAFocusUnderTheSplashAndASecondTabStop) {
    SoakSession session(7);
    Form1& form1 = *session.form1;
    EXPECT_TRUE(FocusFaults(session).empty());
    form1.PlayerCell(34).setFocus();
    std::vector<std::string> faults = FocusFaults(session);
    // The next line reads the first fault, which needs a list that is not empty.
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_NE(faults.front().find("cell 34, under the splash"), std::string::npos) << faults.front();

    input::Click(form1.StartButton());
    // Cell 50 becomes a Tab stop beside the one the board already has, so two complaints are due:
    // the wrong cell and the count of 2.
    form1.PlayerCell(50).setFocusPolicy(Qt::TabFocus);
    faults = FocusFaults(session);
    std::string all;
    for (const std::string& fault : faults) {
        all += fault + "\n";
    }
    EXPECT_NE(all.find("Tab stop is cell 50"), std::string::npos) << all;
    EXPECT_NE(all.find("2 Tab stops"), std::string::npos) << all;
}

} // namespace
