// The soak on the rules alone, by hand: random games with no window at all.
//
//   evoduru-rules-soak --games N --seed S [--trace] [--no-checks]
//
// Plays seeds S .. S+N-1 on one core and prints what it found and how fast;
// --trace prints every action as it is fed: with --games 1 it replays one game.
#include "RulesPlayer.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

int main(int argc, char** argv) {
    long games = 10000;
    std::uint32_t seed = 1;
    bool trace = false;
    bool checks = true;
    for (int k = 1; k < argc; ++k) {
        const std::string name = argv[k];
        if (name == "--games" && k + 1 < argc) {
            games = std::strtol(argv[++k], nullptr, 10);
        } else if (name == "--seed" && k + 1 < argc) {
            seed = static_cast<std::uint32_t>(std::strtoul(argv[++k], nullptr, 10));
        } else if (name == "--trace") {
            trace = true;
        } else if (name == "--no-checks") {
            checks = false; // the same games, for timing the rules themselves
        } else {
            std::fprintf(stderr,
                         "usage: evoduru-rules-soak [--games N] [--seed S] [--trace] [--no-checks]\n");
            return 2;
        }
    }
    RulesPlayer player(seed);
    player.SkipChecks(!checks);
    if (trace) {
        player.TraceActions([](int index, const std::string& action) {
            std::printf("%5d %s\n", index, action.c_str());
        });
    }
    std::map<GameOutcome, long> outcomes;
    long actions = 0;
    long failures = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long k = 0; k < games; ++k) {
        const GameResult game = player.PlayOneGame();
        ++outcomes[game.outcome];
        actions += game.events;
        if (game.failure) {
            ++failures;
            std::printf("FAILED seed %u, action %d (%s): %s\n", game.failure->seed, game.failure->event,
                        game.failure->eventDescription.c_str(), game.failure->rule.c_str());
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld games, %ld actions, %ld failures: %ld victories, %ld defeats, %ld ended early, %ld "
                "unfinished; %.0f games/s\n",
                games, actions, failures, outcomes[GameOutcome::Victory], outcomes[GameOutcome::Defeat],
                outcomes[GameOutcome::EndedEarly], outcomes[GameOutcome::Unfinished],
                seconds > 0 ? static_cast<double>(games) / seconds : 0.0);
    return failures == 0 ? 0 : 1;
}
