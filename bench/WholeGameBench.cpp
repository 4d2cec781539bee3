// Whole games, start screen to end screen, played headless by a random
// player on the real windows: how many a second, windows created and
// destroyed included.
#include "RandomGame.h"

#include <benchmark/benchmark.h>

namespace {

void WholeGame(benchmark::State& state) {
    std::uint32_t seed = 1;
    std::int64_t shots = 0;
    for (auto _ : state) {
        shots += PlayRandomGame(seed++);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["shots_per_game"] =
        benchmark::Counter(static_cast<double>(shots), benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(WholeGame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
