#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How a random game ended.
enum class GameOutcome {
    Victory,    // the victory message came
    Defeat,     // the defeat message came
    EndedEarly, // "Esci" or closing the window before either
    Unfinished, // still going after RandomPlayer::MaxEvents events
    Stopped,    // stopped at the first broken rule
};
const char* OutcomeName(GameOutcome outcome);

// The first rule a game broke, and where.
struct SoakFailure {
    std::uint32_t seed = 0;
    int event = 0; // 1 for the game's first event
    std::string eventDescription;
    std::string rule;
};

struct GameResult {
    std::uint32_t seed = 0;
    std::string style;
    GameOutcome outcome = GameOutcome::Unfinished;
    int events = 0;
    int playerShots = 0;   // clicks on the computer's cells past the turn test
    int computerShots = 0; // cells of the player's board fired at
    std::optional<SoakFailure> failure;
    // The events fed by each hand: the pointer, the keyboard, a screen
    // reader, the window manager.
    int pointerEvents = 0;
    int keyEvents = 0;
    int readerEvents = 0;
    int windowEvents = 0;
    std::chrono::nanoseconds slowestEvent{0};
    int slowestEventIndex = 0;
    std::string slowestEventDescription;
    // Of the events fed, in order: the same seed gives the same fingerprint.
    std::uint64_t fingerprint = 0;
};

// Whether the game was played to its victory or defeat with neither the
// pointer nor a screen reader: the keyboard alone (and the window manager).
bool KeyboardAlone(const GameResult& game);
// Records the first event that broke rules, all of them in one line; true
// if any was broken, and the game stops there.
bool StopAtBrokenRules(GameResult& result, int event, const std::string& description,
                       const std::vector<std::string>& broken);
// How the game ended, stopped at a broken rule first.
GameOutcome OutcomeOf(const GameResult& result, bool won, bool lost, bool programEnded);

// The seed of the game's own generator for a game seed: a stream of its own,
// apart from the player's.
std::uint32_t GameSeedFor(std::uint32_t seed);
// Adds one event's description to a fingerprint of the events fed (FNV-1a).
std::uint64_t Fingerprint(std::uint64_t hash, const std::string& text);
inline constexpr std::uint64_t EmptyFingerprint = 14695981039346656037ULL;
