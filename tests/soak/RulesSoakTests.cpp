// The soak on the rules alone under CTest: tens of thousands of seeded games
// in a few seconds, every rule checked after every action. The number of
// games comes from EVODURU_RULES_SOAK_GAMES.
#include "RulesPlayer.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <map>

namespace {

#ifdef __SANITIZE_ADDRESS__
// Address sanitizer slows the games down, so a tenth of the usual number is played.
constexpr int DefaultGames = 5000;
#else
constexpr int DefaultGames = 50000;
#endif

// atoi gives 0 for text that is no number, so such a value, like zero or a negative one, falls
// back to the default.
int SoakGames() {
    const char* text = std::getenv("EVODURU_RULES_SOAK_GAMES");
    const int games = text != nullptr ? std::atoi(text) : DefaultGames;
    return games > 0 ? games : DefaultGames;
}

TEST(RulesGames, KeepEveryRule) {
    const int games = SoakGames();
    RulesPlayer player(1);
    std::map<GameOutcome, int> outcomes;
    long actions = 0;
    int failures = 0;
    // The player's own seed counts the games, from 1 up to and including games. Ten failures end
    // the run, so a rule broken in every game does not flood the report.
    while (player.NextSeed() <= static_cast<std::uint32_t>(games) && failures < 10) {
        const GameResult game = player.PlayOneGame();
        ++outcomes[game.outcome];
        actions += game.events;
        if (game.failure) {
            ++failures;
            ADD_FAILURE() << "seed " << game.failure->seed << ", action " << game.failure->event << " ("
                          << game.failure->eventDescription << "): " << game.failure->rule
                          << "\n  replay: evoduru-rules-soak --games 1 --seed " << game.seed << " --trace"
                          << "\n  style: " << game.style;
        }
        EXPECT_NE(game.outcome, GameOutcome::Unfinished) << "seed " << game.seed << " (" << game.style << ")";
    }
    std::cout << games << " games, " << actions << " actions: " << outcomes[GameOutcome::Victory]
              << " victories, " << outcomes[GameOutcome::Defeat] << " defeats, "
              << outcomes[GameOutcome::EndedEarly] << " ended early\n";
    // The shares are judged only on a run without failures, since a broken rule stops its game
    // before the natural end. With 50000 games, victories and defeats must each exceed 10000.
    if (failures == 0) {
        EXPECT_GT(outcomes[GameOutcome::Victory], games / 5);
        EXPECT_GT(outcomes[GameOutcome::Defeat], games / 5);
    }
}

TEST(RulesPlayer, ASeedReplaysItsGameWhateverCameBefore) {
    RulesPlayer alone(12);
    const GameResult first = alone.PlayOneGame();
    RulesPlayer afterOthers(9);
    // Seeds 9, 10 and 11 are played here, so the next game is that of seed 12.
    for (int k = 0; k < 3; ++k) {
        static_cast<void>(afterOthers.PlayOneGame());
    }
    const GameResult again = afterOthers.PlayOneGame();
    ASSERT_EQ(again.seed, 12U);
    EXPECT_EQ(again.fingerprint, first.fingerprint);
    EXPECT_EQ(again.events, first.events);
    EXPECT_EQ(again.outcome, first.outcome);
    // Keeps the comparison from passing on two games that hardly began.
    EXPECT_GT(first.events, 10);
}

} // namespace
