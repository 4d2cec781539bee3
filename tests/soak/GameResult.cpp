/*
 * Works out how a game ended, names it, and keeps its first failure and the fingerprint of its
 * events.
 */
#include "GameResult.h"

#include <numeric>

const char* OutcomeName(GameOutcome outcome) {
    switch (outcome) {
    case GameOutcome::Victory:
        return "victory";
    case GameOutcome::Defeat:
        return "defeat";
    case GameOutcome::EndedEarly:
        return "ended early";
    case GameOutcome::Stopped:
        return "stopped at a broken rule";
    case GameOutcome::Unfinished:
        break;
    }
    return "unfinished";
}

bool KeyboardAlone(const GameResult& game) {
    return (game.outcome == GameOutcome::Victory || game.outcome == GameOutcome::Defeat) &&
           game.pointerEvents == 0 && game.readerEvents == 0;
}

// Wraps round at 32 bits by design of unsigned numbers; as the multiplier is odd, different seeds
// stay different.
std::uint32_t GameSeedFor(std::uint32_t seed) {
    return seed * 2654435761U + 0x7F4A7C15U;
}

std::uint64_t Fingerprint(std::uint64_t hash, const std::string& text) {
    // FNV-1a, with a byte no description holds between the descriptions.
    constexpr std::uint64_t prime = 1099511628211ULL;
    // Without the cast a negative char would spread its sign over the upper bits of the hash.
    hash = std::accumulate(text.begin(), text.end(), hash, [](std::uint64_t sum, char c) {
        return (sum ^ static_cast<unsigned char>(c)) * prime;
    });
    // The closing byte keeps "ab", "c" apart from "a", "bc".
    return (hash ^ 0xFFU) * prime;
}

bool StopAtBrokenRules(GameResult& result, int event, const std::string& description,
                       const std::vector<std::string>& broken) {
    if (broken.empty()) {
        return false;
    }
    // The rules are joined in order, as in "first; second"; with none broken the result is left
    // untouched.
    result.failure = SoakFailure{result.seed, event, description, broken.front()};
    for (std::size_t k = 1; k < broken.size(); ++k) {
        result.failure->rule += "; " + broken.at(k);
    }
    return true;
}

GameOutcome OutcomeOf(const GameResult& result, bool won, bool lost, bool programEnded) {
    // Tested first, so a game that broke a rule on its winning event counts as stopped.
    if (result.failure) {
        return GameOutcome::Stopped;
    }
    if (won) {
        return GameOutcome::Victory;
    }
    if (lost) {
        return GameOutcome::Defeat;
    }
    return programEnded ? GameOutcome::EndedEarly : GameOutcome::Unfinished;
}
