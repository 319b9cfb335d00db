// A vehicle's lateral slide: where it rests, which way it steps and the yaw it asks its body for,
// to the bit, at the edges of its resting band and with the values a branch-free step could lose
// (a resting -0 kept, a NaN target that slides one way).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "world/RoadVehicle.h"
#include "support/FloatBits.h"

namespace varno::test {
namespace {

TEST(SlideTowardTest, RestsWithinATenthOtherwiseStepsTowardTheTarget) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float pos, finalPos, sidespeed, dt;
        float expectedPos, expectedYaw;
    };
    const std::vector<Case> cases = {
        {"on its target", 1.4f, 1.4f, 1.0f, 0.5f, 1.4f, 0.0f},
        {"a tenth away rests", 0.0f, 0.1f, 1.0f, 0.5f, 0.0f, 0.0f},
        {"a tenth away on the left rests", 0.0f, -0.1f, 1.0f, 0.5f, 0.0f, 0.0f},
        {"resting at -0 stays at -0", -0.0f, 0.05f, 1.0f, 0.5f, -0.0f, 0.0f},
        {"just past a tenth slides", 0.0f, std::nextafter(0.1f, 1.0f), 1.0f, 0.5f, 0.5f, 6.0f},
        {"toward the right", 0.0f, 1.4f, 1.0f, 0.5f, 0.5f, 6.0f},
        {"toward the left", 1.0f, -2.8f, 2.0f, 0.25f, 0.5f, -6.0f},
        {"a side speed run below zero steps away", 0.0f, 1.4f, -1.0f, 0.5f, -0.5f, 6.0f},
        {"a NaN target slides left", 1.0f, nan, 1.0f, 0.5f, 0.5f, -6.0f},
    };
    for (const Case& c : cases) {
        float pos = c.pos;
        const float yaw = slideToward(pos, c.finalPos, c.sidespeed, c.dt);
        EXPECT_EQ(bitsOf(pos), bitsOf(c.expectedPos)) << c.what << ": position " << pos;
        EXPECT_EQ(bitsOf(yaw), bitsOf(c.expectedYaw)) << c.what << ": yaw " << yaw;
    }
}

// A vehicle whose place is NaN slides left for ever, as the branch did: it is not at rest.
TEST(SlideTowardTest, ANaNPlaceIsNeverAtRest) {
    float pos = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(slideToward(pos, 1.4f, 1.0f, 0.5f), -6.0f);
    EXPECT_TRUE(pos != pos);
}

}  // namespace
}  // namespace varno::test
