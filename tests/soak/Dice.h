#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

// The player's own chances, drawn from one seeded engine, so that a seed
// replays the same game.
class Dice {
public:
    explicit Dice(std::uint32_t seed)
        : engine_(seed) {}

    bool Chance(double probability) { return std::bernoulli_distribution(probability)(engine_); }
    // low..high, both included.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    double Real(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(engine_);
    }
    // An index into the weights, each as likely as its weight.
    int Weighted(std::initializer_list<double> weights) {
        return std::discrete_distribution<int>(weights)(engine_);
    }
    template <typename T> const T& Pick(const std::vector<T>& choices) {
        return choices.at(static_cast<std::size_t>(Between(0, static_cast<int>(choices.size()) - 1)));
    }

private:
    std::mt19937 engine_;
};
