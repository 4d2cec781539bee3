#pragma once

#include "GameResult.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

namespace bench {

// Whole games of a soak's random player, one an iteration; a broken rule
// stops the benchmark with its seed. The counter gives the events (or
// actions) a game.
template <typename Player> void PlaySoakGames(benchmark::State& state, Player& player, const char* perGame) {
    std::int64_t events = 0;
    for (auto _ : state) {
        const GameResult game = player.PlayOneGame();
        if (game.failure) {
            state.SkipWithError(
                ("seed " + std::to_string(game.seed) + " broke a rule: " + game.failure->rule).c_str());
            break;
        }
        events += game.events;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters[perGame] =
        benchmark::Counter(static_cast<double>(events), benchmark::Counter::kAvgIterations);
}

} // namespace bench
