#pragma once
// Sums on stored ints (balances, counts, moments in epoch seconds). A damaged Profile may hold
// any value, so a sum saturates at the int range instead of overflowing.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace varno::menu {

inline int addSaturated(int value, std::int64_t delta) {
    return static_cast<int>(std::clamp<std::int64_t>(value + delta, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace varno::menu
