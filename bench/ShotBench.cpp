// One accepted shot of the battle: the player's click on a computer cell not
// fired at before, the computer's answer on the player's board, and the
// paints of both windows, timed from the click to the end of the event
// processing that paints them.
#include "PaintCounter.h"
#include "Samples.h"
#include "testsupport/GameSession.h"
#include "testsupport/SeededRandom.h"
#include "toolkit/IndexedLabel.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {

using namespace bench;

// A battle with the standard fleet, and the cells the player will fire at in
// a shuffled order.
class Battle {
public:
    explicit Battle(std::uint32_t seed)
        : game(seed)
        , targets(LastCell) {
        game.Start();
        game.PlaceStandardFleet();
        game.StartBattle();
        GameSession::Paint();
        std::iota(targets.begin(), targets.end(), static_cast<int>(FirstCell));
        std::mt19937 order(seed);
        std::shuffle(targets.begin(), targets.end(), order);
    }

    // Points at the next target: a pointer move of its own, painted before
    // the shot.
    IndexedLabel& Aim() {
        IndexedLabel& cell = game.ComputerCell(targets.at(fired++));
        GameSession::MoveOnto(cell);
        GameSession::Paint();
        return cell;
    }
    static void Fire(IndexedLabel& cell) {
        GameSession::Click(cell);
        GameSession::Paint();
    }

    [[nodiscard]] bool GameOver() const { return game.GameOver(); }
    [[nodiscard]] bool Over() const { return GameOver() || fired == targets.size(); }
    [[nodiscard]] std::size_t Fired() const { return fired; }

private:
    GameSessionWith<SeededRandom> game;
    std::vector<int> targets;
    std::size_t fired = 0;
};

// Every shot of as many battles as it takes. The one that ends a battle
// brings its message and the end screen, which covers the player window
// again: it is timed apart (end_*), and the mean counts it too.
void Shot(benchmark::State& state) {
    std::uint32_t seed = 1;
    auto battle = std::make_unique<Battle>(seed);
    Samples samples;
    Samples lastShots;
    for (auto _ : state) {
        if (battle->Over()) {
            battle = std::make_unique<Battle>(++seed);
        }
        IndexedLabel& cell = battle->Aim();
        const auto elapsed = TimeEvent(state, [&] {
            Battle::Fire(cell);
        });
        (battle->GameOver() ? lastShots : samples).Add(elapsed);
    }
    samples.Report(state);
    lastShots.Report(state, "end_");

    // Counted apart, so that counting costs the timed shots nothing.
    constexpr int countedShots = 20;
    Battle counted(seed + 1);
    int paints = 0;
    for (int k = 0; k < countedShots && !counted.Over(); ++k) {
        IndexedLabel& cell = counted.Aim();
        const PaintCounter counter;
        Battle::Fire(cell);
        paints += counter.Paints();
    }
    state.counters["paints_per_shot"] = static_cast<double>(paints) / static_cast<double>(counted.Fired());
}

} // namespace

BENCHMARK(Shot)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);
