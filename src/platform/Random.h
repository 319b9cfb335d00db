#pragma once
// The one seedable random generator. Integer draws in [a, b) exclude b; float draws in [a, b]
// include both.
#include <cstdint>

#include "platform/Math.h"

namespace varno {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);

    int range(int a, int b);        // a when b == a; reversed bounds give (b, a]
    float range(float a, float b);
    float value() { return range(0.0f, 1.0f); }
    Vec3 insideUnitSphere();
    std::uint32_t next();

private:
    std::uint64_t state_ = 0;
    std::uint64_t inc_ = 0;
};

}  // namespace varno
