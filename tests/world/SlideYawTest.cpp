// The vehicles' body yaw: the three made turns are shared by every vehicle, and each answer must
// be the one worked out afresh, to the bit.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "support/FloatBits.h"
#include "world/RoadVehicle.h"

namespace varno::test {
namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// The body's yaw is eulerRotation's for every angle: the three made ones, their look-alikes by
// value (-0) and any other.
TEST(SlideYawTest, TheBodyYawIsTheTurnOfItsAngle) {
    for (const float degrees : {0.0f, 6.0f, -6.0f, -0.0f, 6.0000005f, 3.0f, -45.0f, kNaN}) {
        const Quat fresh = eulerRotation(Vec3(0.0f, degrees, 0.0f));
        EXPECT_TRUE(sameMemory(slideYaw(degrees), fresh)) << degrees;
        EXPECT_EQ(madeSlideYaw(degrees) != nullptr,
                  sameBits(degrees, 0.0f) || degrees == 6.0f || degrees == -6.0f)
            << degrees;
    }
}

// Each step of the body's tilt is the normalised blend worked out in full, to the bit, along whole
// paths: leaning into a slide either way, and back upright until it rests, through the frames where
// the lean is a subnormal; a short lean cut off early; a turn given from outside; a rotation of
// another length and about other axes.
TEST(SlideYawTest, EachTiltStepIsTheNormalisedBlend) {
    struct Leg {
        float degrees;  // the yaw leaned toward
        int frames;     // at most; a leg ends early once the body rests
    };
    struct Path {
        const char* name;
        Quat start;
        std::vector<Leg> legs;
    };
    const Quat upright = slideYaw(0.0f);
    const std::vector<Path> paths = {
        {"right and back", upright, {{6.0f, 200}, {0.0f, 1000}}},
        {"left and back", upright, {{-6.0f, 200}, {0.0f, 1000}}},
        {"cut short", upright, {{6.0f, 5}, {-6.0f, 7}, {0.0f, 1000}}},
        {"turned from outside", eulerRotation(Vec3(0.0f, 30.0f, 0.0f)), {{0.0f, 1000}}},
        {"long and askew", Quat(2.0f, 0.3f, -0.5f, 0.1f), {{6.0f, 100}, {0.0f, 1000}}},
        {"long with an upright part", Quat(1.0f, 0.0f, 0.5f, 0.0f), {{0.0f, 1000}}},
    };
    for (const Path& path : paths) {
        Quat now = path.start;
        for (const Leg& leg : path.legs) {
            const Quat target = slideYaw(leg.degrees);
            bool rested = false;
            for (int frame = 0; frame < leg.frames && !rested; ++frame) {
                const Quat fresh = glm::normalize(glm::lerp(now, target, 0.2f));
                ASSERT_TRUE(sameMemory(tiltToward(now, target), fresh))
                    << path.name << ", toward " << leg.degrees << ", frame " << frame;
                rested = sameMemory(fresh, now);
                now = fresh;
            }
            if (leg.frames == 1000) {
                EXPECT_TRUE(rested) << path.name << " comes to rest";
            }
        }
    }
}

}  // namespace
}  // namespace varno::test
