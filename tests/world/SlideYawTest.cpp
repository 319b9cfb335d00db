// The vehicles' body yaw: the three made turns are shared by every vehicle, and each answer must
// be the one worked out afresh, to the bit.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "world/RoadVehicle.h"

namespace varno::test {
namespace {

bool sameMemory(const Quat& a, const Quat& b) {
    return std::memcmp(&a, &b, sizeof(Quat)) == 0;
}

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

}  // namespace
}  // namespace varno::test
