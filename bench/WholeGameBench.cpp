// Whole games, start screen to end screen, played headless on the real
// windows, windows created and destroyed included: how many a second.
//  - WholeGame: a plain random player (RandomGame.h) that only places its
//    fleet and fires: the game's own cost.
//  - WholeSoakGame: the soak's random player (tests/soak), when it is built,
//    with its stray input and its check of every rule after every event.
#include "RandomGame.h"

#include <benchmark/benchmark.h>

#ifdef EVODURU_HAVE_SOAK_PLAYER
#include "SoakGames.h"
#include "soak/RandomPlayer.h"
#endif

namespace {

void WholeGame(benchmark::State& state) {
    std::uint32_t seed = 1;
    std::int64_t shots = 0;
    for (auto _ : state) {
        // cppcheck-suppress useStlAlgorithm ; the benchmark's own loop
        shots += bench::PlayRandomGame(seed++);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["shots_per_game"] =
        benchmark::Counter(static_cast<double>(shots), benchmark::Counter::kAvgIterations);
}
BENCHMARK(WholeGame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

#ifdef EVODURU_HAVE_SOAK_PLAYER
void WholeSoakGame(benchmark::State& state) {
    RandomPlayer player(1);
    bench::PlaySoakGames(state, player, "events_per_game");
}
BENCHMARK(WholeSoakGame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
#endif

} // namespace
