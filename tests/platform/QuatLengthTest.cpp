// A rotation's squared length and its normal, worked out without the products that fall below the
// least normal float, are glm's to the bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/Math.h"
#include "support/FloatBits.h"

namespace varno::test {
namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// The squared length leaves out squares too small to matter only beside a part of a quarter or
// more; every answer is glm::dot's, to the bit: tiny parts in each place and pair, parts around the
// cut, rotations whose parts are all small, signed zeros, infinities and NaN, and a seeded spread of
// rotations near unit length with parts of every size.
TEST(QuatLengthTest, TheSquaredLengthIsTheDot) {
    const float kInf = std::numeric_limits<float>::infinity();
    const float kLeast = std::numeric_limits<float>::denorm_min();
    std::vector<Quat> cases = {
        Quat(1.0f, 0.0f, 1e-20f, 0.0f),      Quat(1.0f, 1e-20f, 0.0f, 0.0f),
        Quat(1e-20f, 1.0f, 0.0f, 0.0f),      Quat(1e-25f, 0.0f, 0.0f, -1.0f),
        Quat(1.0f, 1e-20f, 1e-21f, 3e-22f),  Quat(0.25f, 1e-20f, 1e-20f, 1e-20f),
        Quat(0.2499999f, 1e-20f, 1e-20f, 0), Quat(1.0f, 0x1p-63f, 0x1p-64f, 0x1.fffffep-64f),
        Quat(1.0f, 0.0f, 0x1p-50f, 0x1p-70f), Quat(0x1p-14f, 0.5f, 0x1p-52f, 0x1p-64f),
        Quat(1.0f, 0.0f, 0x1p-63f, 0x1p-63f), Quat(0.0f, 0.0f, 0x1p-62f, 1.0f),
        Quat(1e-30f, 1e-31f, 0.0f, 0.0f),    Quat(1e-20f, 1e-20f, 1e-20f, 1e-20f),
        Quat(kLeast, 0.0f, 0.0f, 0.0f),      Quat(-0.0f, -0.0f, -0.0f, -0.0f),
        Quat(0.0f, 0.0f, 0.0f, 0.0f),        Quat(1.0f, -1e-20f, -0.0f, 1e-40f),
        Quat(kInf, 1e-20f, 0.0f, 0.0f),      Quat(1.0f, kNaN, 1e-20f, 0.0f),
        Quat(kNaN, 1.0f, 1e-20f, 0.0f),      Quat(2.0f, 0.3f, -0.5f, 1e-30f),
        // A tiny square that does change the sum: all parts small, or a pair that sums to a tie
        // beside 1 but for its smaller square.
        Quat(0x1p-60f, 0x1p-64f, 0.0f, 0.0f), Quat(1.0f, 0.0f, 0x1p-12f, 0x1p-16f),
    };
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int i = 0; i < 20000; ++i) {
        Quat q(1.0f, 0.0f, 0.0f, 0.0f);
        for (int part = 0; part < 4; ++part) {
            const float size = std::ldexp(1.0f, -static_cast<int>(next() % 150));
            q[part] = (next() % 2 ? -1.0f : 1.0f) * size * (1.0f + static_cast<float>(next() % 1024) / 1024.0f);
        }
        q[static_cast<int>(next() % 4)] = 0.25f + static_cast<float>(next() % 1024) / 1024.0f;
        cases.push_back(q);
    }
    for (const Quat& q : cases) {
        const float dot = glm::dot(q, q), squared = squaredLength(q);
        ASSERT_EQ(std::memcmp(&dot, &squared, sizeof dot), 0)
            << q.w << " " << q.x << " " << q.y << " " << q.z;
        ASSERT_TRUE(sameMemory(normalised(q, squared), glm::normalize(q)))
            << q.w << " " << q.x << " " << q.y << " " << q.z;
    }
}

}  // namespace
}  // namespace varno::test
