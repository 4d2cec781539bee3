// Whole games on the rules alone, no window: how many a second on one core.
//  - RulesSoakGame: the rules soak's random player with every rule checked
//    after every action, as the soak runs it;
//  - RulesGame: the same games with no check, the rules' own cost.
#include "RulesPlayer.h"
#include "SoakGames.h"

#include <benchmark/benchmark.h>

namespace {

void PlayRulesGames(benchmark::State& state, bool checked) {
    RulesPlayer player(1);
    player.SkipChecks(!checked);
    bench::PlaySoakGames(state, player, "actions_per_game");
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
