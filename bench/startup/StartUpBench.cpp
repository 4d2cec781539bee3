// Start-up against the floor: the game and a bare Qt Widgets program of the
// same size (bench/floor) are started in turn, under the X server in
// $DISPLAY, from process start until the main window's first paint, with the
// peak resident memory of each run. One iteration is one start of each;
// alternating them spreads any drift of the machine over both alike.
#include "Launch.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <exception>
#include <vector>

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2.0;
}

struct Runs {
    std::vector<double> startUpMs;
    std::vector<double> peakMiB;
    void Add(const Launch& launch) {
        startUpMs.push_back(launch.startUpMs);
        peakMiB.push_back(launch.peakMiB);
    }
};

void StartUpAgainstFloor(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs an X server in $DISPLAY (scripts/bench starts Xvfb)");
        return;
    }
    try {
        // The first starts fill the page cache: not counted.
        LaunchUntilFirstPaint(EVODURU_GAME);
        LaunchUntilFirstPaint(EVODURU_FLOOR);
        Runs game;
        Runs floor;
        for (auto _ : state) {
            const Launch played = LaunchUntilFirstPaint(EVODURU_GAME);
            game.Add(played);
            floor.Add(LaunchUntilFirstPaint(EVODURU_FLOOR));
            state.SetIterationTime(played.startUpMs / 1e3);
        }
        const double gameMs = Median(game.startUpMs);
        const double floorMs = Median(floor.startUpMs);
        const double gameMiB = Median(game.peakMiB);
        const double floorMiB = Median(floor.peakMiB);
        state.counters["game_ms"] = gameMs;
        state.counters["floor_ms"] = floorMs;
        state.counters["time_ratio"] = gameMs / floorMs;
        state.counters["game_MiB"] = gameMiB;
        state.counters["floor_MiB"] = floorMiB;
        state.counters["memory_ratio"] = gameMiB / floorMiB;
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

} // namespace

// Reported time: the game's mean start-up; the counters hold the medians.
BENCHMARK(StartUpAgainstFloor)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
