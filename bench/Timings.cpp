/*
 * Reduces the kept seconds to two quantiles in the caller's unit.
 */
#include "Timings.h"

#include <algorithm>
#include <string>

namespace varno::bench {
namespace {

// Works on a copy, since nth_element reorders it. The rank rounds down: for 20 values, 0.99 * 19 =
// 18.81 picks index 18.
double quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0.0;
    const auto k = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
    return values[k];
}

}  // namespace

void Timings::report(benchmark::State& state, const char* prefix, double unit) const {
    const std::string p(prefix);
    state.counters[p + "_median"] = quantile(seconds_, 0.5) / unit;
    state.counters[p + "_p99"] = quantile(seconds_, 0.99) / unit;
}

}  // namespace varno::bench
