// Whole games on the rules alone, no window: how many a second on one core.
//  - RulesSoakGame: the rules soak's random player with every rule checked
//    after every action, as the soak runs it;
//  - RulesGame: the same games with no check, the rules' own cost.
#include "RulesPlayer.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

void PlayRulesGames(benchmark::State& state, bool checked) {
    RulesPlayer player(1);
    player.SkipChecks(!checked);
    std::int64_t actions = 0;
    for (auto _ : state) {
        const GameResult game = player.PlayOneGame();
        if (game.failure) {
            state.SkipWithError(
                ("seed " + std::to_string(game.seed) + " broke a rule: " + game.failure->rule).c_str());
            break;
        }
        actions += game.events;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["actions_per_game"] =
        benchmark::Counter(static_cast<double>(actions), benchmark::Counter::kAvgIterations);
}

void RulesSoakGame(benchmark::State& state) {
    PlayRulesGames(state, true);
}
void RulesGame(benchmark::State& state) {
    PlayRulesGames(state, false);
}
BENCHMARK(RulesSoakGame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(RulesGame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace
