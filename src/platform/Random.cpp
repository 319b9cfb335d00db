#include "platform/Random.h"

namespace varno {

// PCG32: small, fast and the same sequence on every platform.
void Random::reseed(std::uint64_t seed) {
    state_ = 0;
    inc_ = (seed << 1u) | 1u;
    next();
    state_ += 0x853c49e6748fea9bULL + seed;
    next();
}

std::uint32_t Random::next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::range(int a, int b) {
    if (b == a) return a;
    // Bounds given in reverse still exclude b: range(-8, -15) gives -14 .. -8.
    const std::int64_t lo = b > a ? a : static_cast<std::int64_t>(b) + 1;
    const std::int64_t hi = b > a ? b : static_cast<std::int64_t>(a) + 1;
    const auto span = static_cast<std::uint64_t>(hi - lo);
    return static_cast<int>(lo + static_cast<std::int64_t>(next() % span));
}

float Random::range(float a, float b) {
    const double u = next() / 4294967295.0;  // [0, 1], both ends reachable
    return static_cast<float>(a + (static_cast<double>(b) - a) * u);
}

Vec3 Random::insideUnitSphere() {
    for (;;) {
        // One draw a statement: arguments are evaluated in an order each compiler picks. Drawn z
        // first, the order GCC has always used, so seeded runs keep their results.
        const float z = range(-1.0f, 1.0f);
        const float y = range(-1.0f, 1.0f);
        const float x = range(-1.0f, 1.0f);
        const Vec3 p(x, y, z);
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace varno
