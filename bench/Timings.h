#pragma once
// Per-iteration times of a benchmark that times its iterations itself (UseManualTime): each
// measured stretch is handed to the library and kept, so that the median and the slow tail can be
// reported in the benchmark's counters next to the library's mean.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <vector>

namespace varno::bench {

class Timings {
public:
    explicit Timings(std::size_t expected) { seconds_.reserve(expected); }

    // Times `work` as one iteration.
    template <class Work>
    void measure(benchmark::State& state, Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        if (seconds_.size() < seconds_.capacity()) seconds_.push_back(took.count());
    }

    // Sets "<prefix>_median" and "<prefix>_p99" in `unit` (seconds per unit: 1e-6 for µs).
    void report(benchmark::State& state, const char* prefix, double unit) const;

private:
    std::vector<double> seconds_;
};

}  // namespace varno::bench
