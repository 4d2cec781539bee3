#pragma once

#include "GameResult.h"

#include <cstdint>
#include <functional>
#include <string>

// Plays whole games on the rules alone, with random actions: mostly what a
// player could do on what is enabled and shown at that moment, now and then
// an action on a control that is covered or disabled, which the rules must
// refuse. Each game has its own seed, which decides its style (aim to win or
// to lose, how much nonsense, how it ends) and every action, and seeds the
// game's own generator: a seed replays its game. The game's rules are
// checked after every action; the first broken rule stops the game.
class RulesPlayer {
public:
    static constexpr int MaxActions = 4000;

    explicit RulesPlayer(std::uint32_t seed);

    // Plays the game of the current seed, then moves on to the next seed.
    GameResult PlayOneGame();
    [[nodiscard]] std::uint32_t NextSeed() const { return seed_; }

    // Plays without checking the rules: the same games, for timing the rules themselves.
    void SkipChecks(bool skip) { skipChecks_ = skip; }

    // Called before every action, with its index and description.
    void TraceActions(std::function<void(int, const std::string&)> trace) { trace_ = std::move(trace); }

private:
    std::uint32_t seed_;
    bool skipChecks_ = false;
    std::function<void(int, const std::string&)> trace_;
};
