// The placement preview under a quick pointer sweep: one pointer move onto a
// new cell with a ship selected, timed from the synthesised move to the end
// of the event processing that paints the boxes whose colour changed.
#include "PaintCounter.h"
#include "Samples.h"
#include "testsupport/GameSession.h"
#include "testsupport/SeededRandom.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace bench;

// A boustrophedon over the board, row by row, and back along the same path:
// every move goes onto a neighbouring cell, and the loop closes, so sweeps
// can follow each other for as long as the benchmark runs.
std::vector<int> SweepPath() {
    std::vector<int> forward;
    for (int row = 1; row <= BoardSide; ++row) {
        for (int step = 0; step < BoardSide; ++step) {
            const int column = row % 2 == 1 ? step + 1 : BoardSide - step;
            forward.push_back(CellAt(column, row));
        }
    }
    std::vector<int> path = forward;
    path.insert(path.end(), forward.rbegin() + 1, forward.rend() - 1);
    return path;
}

// The other four ships lie on the board, so the sweep crosses them and the
// preview turns red there, as when the last ship is placed.
void PointerMove(benchmark::State& state) {
    const auto ship = static_cast<int>(state.range(0));
    const bool across = state.range(1) != 0;
    GameSessionWith<SeededRandom> game;
    game.Start();
    game.PlaceStandardFleet(ship);
    game.Select(ship, across);
    const std::vector<int> path = SweepPath();
    std::size_t next = 0;
    const auto moveOn = [&] {
        game.MoveTo(path.at(next));
        GameSession::Paint();
        next = (next + 1) % path.size();
    };
    moveOn(); // the first move also creates the computer window: timed on its own below

    Samples samples;
    for (auto _ : state) {
        samples.Add(TimeEvent(state, moveOn));
    }
    samples.Report(state);

    const PaintCounter counter;
    for (std::size_t k = 0; k < path.size(); ++k) {
        moveOn();
    }
    state.counters["paints_per_move"] =
        static_cast<double>(counter.Paints()) / static_cast<double>(path.size());
}

// The very first move of a game, which creates the computer window and lays
// out the computer's fleet before it shows the preview.
void FirstPointerMove(benchmark::State& state) {
    Samples samples;
    for (auto _ : state) {
        GameSessionWith<SeededRandom> game;
        game.Start();
        game.Select(0, true);
        samples.Add(TimeEvent(state, [&] {
            game.MoveTo(CellAt(5, 5));
            GameSession::Paint();
        }));
    }
    samples.Report(state);
}

} // namespace

BENCHMARK(PointerMove)
    ->ArgNames({"ship", "across"})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.3);
BENCHMARK(FirstPointerMove)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(30);
