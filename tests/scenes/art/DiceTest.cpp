// The scenery's generator: a vector's three components come from one fixed sequence of draws, so
// a model made with it is the same whatever order a compiler evaluates arguments in.
#include <gtest/gtest.h>

#include "scenes/art/Dice.h"

namespace varno::art {
namespace {

TEST(Dice, InBoxDrawsZThenYThenXFromTheSameSequenceAsRange) {
    const Vec3 lo(-1.0f, 2.0f, 10.0f);
    const Vec3 hi(1.0f, 5.0f, 20.0f);
    for (std::uint32_t seed : {1u, 7u, 53u, 0xffffffffu}) {
        Dice one(seed);
        Dice byHand(seed);
        const Vec3 v = one.inBox(lo, hi);
        const float z = byHand.range(lo.z, hi.z);
        const float y = byHand.range(lo.y, hi.y);
        const float x = byHand.range(lo.x, hi.x);
        EXPECT_EQ(v, Vec3(x, y, z)) << "seed " << seed;
        // Both have taken three draws: the next ones agree.
        EXPECT_EQ(one.range(0.0f, 1.0f), byHand.range(0.0f, 1.0f)) << "seed " << seed;
    }
}

TEST(Dice, InBoxStaysWithinEachComponentsBounds) {
    struct Case {
        Vec3 lo, hi;
    };
    const Case cases[] = {
        {Vec3(-1.0f), Vec3(1.0f)},
        {Vec3(0.8f, 0.5f, 0.8f), Vec3(1.3f, 0.8f, 1.3f)},
        {Vec3(3.0f, -2.0f, 0.0f), Vec3(3.0f, -2.0f, 0.0f)},  // a point: no room to move
    };
    Dice dice(11);
    for (const Case& c : cases) {
        for (int i = 0; i < 200; ++i) {
            const Vec3 v = dice.inBox(c.lo, c.hi);
            for (int k = 0; k < 3; ++k) {
                EXPECT_GE(v[k], c.lo[k]) << "component " << k;
                EXPECT_LE(v[k], c.hi[k]) << "component " << k;
            }
        }
    }
}

TEST(Dice, TheSameSeedDrawsTheSameAndAnotherSeedDoesNot) {
    Dice a(29), b(29), c(30);
    const Vec3 first = a.inBox(Vec3(0.0f), Vec3(1.0f));
    EXPECT_EQ(first, b.inBox(Vec3(0.0f), Vec3(1.0f)));
    EXPECT_NE(first, c.inBox(Vec3(0.0f), Vec3(1.0f)));
}

}  // namespace
}  // namespace varno::art
