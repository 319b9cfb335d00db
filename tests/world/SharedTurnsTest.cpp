// What the vehicles share from one another in a frame: the tyres' turned rotation, the sensors'
// forward, the body's yaw, and the bit compares these rest on. Each answer must be the one worked
// out afresh, to the bit, for every sequence of questions.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "world/AxisTurn.h"
#include "world/LaneBits.h"
#include "world/RoadVehicle.h"
#include "world/TyreTurn.h"

namespace varno::test {
namespace {

template <class T>
bool sameMemory(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// A compare per float is the compare of the whole block: the sign of a zero counts, a NaN is
// itself, and each lane is looked at.
TEST(SharedTurnsTest, ALaneCompareIsTheCompareOfTheWholeValue) {
    const std::vector<Quat> quats = {
        {1.0f, 0.0f, 0.0f, 0.0f}, {-0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f},
        {1.0f, 0.0f, -0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, kNaN}, {1.0f, 0.0f, 0.0f, -kInf},
        {1.0f, 0.0f, 1e-45f, 0.0f}, {1.0f, 1e-45f, 0.0f, 0.0f},
    };
    for (std::size_t a = 0; a < quats.size(); ++a)
        for (std::size_t b = 0; b < quats.size(); ++b) {
            EXPECT_EQ(sameLaneBits(quats[a], quats[b]), sameMemory(quats[a], quats[b]))
                << a << " " << b;
            const Vec3 va(quats[a].x, quats[a].y, quats[a].w);
            const Vec3 vb(quats[b].x, quats[b].y, quats[b].w);
            EXPECT_EQ(sameLaneBits(va, vb), sameMemory(va, vb)) << a << " " << b;
        }
}

template <int Axis>
void expectTurnsAbout(const std::vector<float>& angles) {
    AxisTurn<Axis> turn;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        Vec3 degrees(0.0f);
        degrees[Axis] = angles[i];
        EXPECT_TRUE(sameMemory(turn(angles[i]), eulerRotation(degrees)))
            << "axis " << Axis << ", angle " << i;
    }
}

// The shared turn about one axis is eulerRotation's for each angle asked in turn, about that
// axis only: an angle asked again after another is not the other's.
TEST(SharedTurnsTest, TheTurnAboutOneAxisIsEulerRotationsForEachAngle) {
    const std::vector<float> angles = {3.3f, 3.3f, 0.0f, -0.0f, 0.0f, 200.0f / 60.0f,
                                       -3.3f, kNaN, kNaN, 1e-40f, 3.3f, 1e-40f};
    expectTurnsAbout<0>(angles);
    expectTurnsAbout<1>(angles);
    expectTurnsAbout<2>(angles);
}

// The tyres' shared turn answers each pair as the product does: pairs that differ in the
// rotation or the angle only, or by the sign of a zero, are not taken for each other, and an
// angle asked again after another is not the other's.
TEST(SharedTurnsTest, TheTyreTurnIsTheProductOfEachPairAsked) {
    const Quat rolled = eulerRotation({31.0f, 0.0f, 0.0f});
    const Quat none{1.0f, 0.0f, 0.0f, 0.0f};
    const Quat half{0.0f, 1.0f, 0.0f, 0.0f};
    const Quat halfOther{-0.0f, 1.0f, 0.0f, 0.0f};
    const std::vector<std::pair<Quat, float>> pairs = {
        {rolled, 4.5f},  {rolled, 4.5f},    {rolled, 0.0f}, {none, 0.0f},     {none, 4.5f},
        {half, 4.5f},    {half, 0.0f},      {half, -0.0f},  {halfOther, 0.0f}, {half, -0.0f},
        {half, 0.0f},    {halfOther, -0.0f}, {rolled, 4.5f}, {rolled, kNaN},   {rolled, kNaN},
        {none, 1e-40f},  {none, 4.5f},      {none, 1e-40f},
    };
    TyreTurn turn;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto& [from, degrees] = pairs[i];
        const Quat fresh = from * eulerRotation(Vec3(degrees, 0.0f, 0.0f));
        EXPECT_TRUE(sameMemory(turn(from, degrees), fresh)) << "pair " << i;
    }
}

// The sensors' shared forward is the rotation's own, for each rotation in turn.
TEST(SharedTurnsTest, TheSharedForwardIsTheRotationsOwn) {
    const std::vector<Quat> rotations = {
        {1.0f, 0.0f, 0.0f, 0.0f},         {1.0f, 0.0f, 0.0f, 0.0f},
        eulerRotation({0.0f, 6.0f, 0.0f}), {1.0f, 0.0f, 0.0f, 0.0f},
        {0.0f, 1.0f, 0.0f, 0.0f},         {-0.0f, 1.0f, 0.0f, 0.0f},
        {0.0f, 1.0f, 0.0f, 0.0f},         eulerRotation({10.0f, 20.0f, 30.0f}),
    };
    ForwardOf forwardOf;
    for (std::size_t i = 0; i < rotations.size(); ++i) {
        const Vec3 own = rotations[i] * Vec3(0.0f, 0.0f, 1.0f);
        EXPECT_TRUE(sameMemory(forwardOf(rotations[i]), own)) << "rotation " << i;
    }
}

// The body's yaw is eulerRotation's for every angle: the three made ones, their look-alikes by
// value (-0) and any other.
TEST(SharedTurnsTest, TheBodyYawIsTheTurnOfItsAngle) {
    for (const float degrees : {0.0f, 6.0f, -6.0f, -0.0f, 6.0000005f, 3.0f, -45.0f, kNaN}) {
        const Quat fresh = eulerRotation(Vec3(0.0f, degrees, 0.0f));
        EXPECT_TRUE(sameMemory(slideYaw(degrees), fresh)) << degrees;
        EXPECT_EQ(madeSlideYaw(degrees) != nullptr,
                  sameMemory(degrees, 0.0f) || degrees == 6.0f || degrees == -6.0f)
            << degrees;
    }
}

}  // namespace
}  // namespace varno::test
