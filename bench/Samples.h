#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace bench {

// Per-event times of one benchmark, for the figures a mean hides: the median
// and the slow tail a player notices as a stutter.
class Samples {
public:
    void Add(std::chrono::steady_clock::duration elapsed) {
        seconds_.push_back(std::chrono::duration<double>(elapsed).count());
    }

    // Nearest-rank quantile, q in [0, 1].
    [[nodiscard]] double Quantile(double q) {
        if (seconds_.empty()) {
            return 0.0;
        }
        const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(seconds_.size())));
        const std::size_t at = std::clamp<std::size_t>(rank, 1, seconds_.size()) - 1;
        std::nth_element(seconds_.begin(), seconds_.begin() + static_cast<std::ptrdiff_t>(at),
                         seconds_.end());
        return seconds_.at(at);
    }

    // Median, 99th percentile and worst as counters in microseconds, their
    // names after prefix.
    void Report(benchmark::State& state, const std::string& prefix = "") {
        state.counters[prefix + "median_us"] = Quantile(0.5) * 1e6;
        state.counters[prefix + "p99_us"] = Quantile(0.99) * 1e6;
        state.counters[prefix + "max_us"] = Quantile(1.0) * 1e6;
    }

private:
    std::vector<double> seconds_;
};

// Times one event for Google Benchmark's manual timing and returns its time.
template <typename Event>
std::chrono::steady_clock::duration TimeEvent(benchmark::State& state, Event&& event) {
    const auto start = std::chrono::steady_clock::now();
    event();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    return elapsed;
}

} // namespace bench
