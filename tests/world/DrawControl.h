#pragma once
// Steering the one random generator in tests: a seed whose next integer draws come out as wanted,
// and the number of draws made between two states of the generator.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/Random.h"

namespace varno::test {

struct Draw {
    int a, b;   // the bounds the code passes
    int value;  // what the draw must give
};

// Reseeds `random` so that its next draws give the wanted values; fails the test if no seed does.
inline void forceDraws(Random& random, const std::vector<Draw>& draws) {
    for (std::uint64_t seed = 1; seed < 2'000'000; ++seed) {
        Random probe(seed);
        bool all = true;
        for (const Draw& d : draws)
            if (probe.range(d.a, d.b) != d.value) {
                all = false;
                break;
            }
        if (all) {
            random.reseed(seed);
            return;
        }
    }
    ADD_FAILURE() << "no seed gives the " << draws.size() << " wanted draws";
}

inline bool sameState(Random a, Random b) {
    for (int i = 0; i < 4; ++i)
        if (a.next() != b.next()) return false;
    return true;
}

// How many raw draws lead from `before` to `after`; -1 when more than 64 or none at all.
inline int drawsBetween(Random before, const Random& after) {
    for (int n = 0; n <= 64; ++n) {
        if (sameState(before, after)) return n;
        before.next();
    }
    return -1;
}

}  // namespace varno::test
