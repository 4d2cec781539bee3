#pragma once

#include "GameResult.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Plays whole games on the real windows, offscreen, with random but legal
// input: what a person could do with the mouse, the keyboard or a screen
// reader on what is enabled and visible at that moment. Each game has its own seed, which decides its
// style (how it starts, how much nonsense, whether it aims to win or to lose,
// how it ends, what it plays with) and every event, and seeds the game's own generator: a seed
// replays its game. The game's rules are checked after every event; the
// first broken rule stops the game. "Esci", closing the player window and
// "Fine" end the program, and the game there.
//
//   RandomPlayer player(1);
//   GameResult first = player.PlayOneGame();  // the game of seed 1
//   GameResult second = player.PlayOneGame(); // the game of seed 2
//
// Needs a QApplication, on Qt's offscreen platform or any other.
class RandomPlayer {
public:
    static constexpr int MaxEvents = 4000;

    explicit RandomPlayer(std::uint32_t seed);

    // Plays the game of the current seed on fresh windows, then moves on to
    // the next seed.
    GameResult PlayOneGame();
    [[nodiscard]] std::uint32_t NextSeed() const { return seed_; }

    // Called before every event is fed, with its index and description.
    void TraceEvents(std::function<void(int, const std::string&)> trace) { trace_ = std::move(trace); }

private:
    std::uint32_t seed_;
    std::function<void(int, const std::string&)> trace_;
};
