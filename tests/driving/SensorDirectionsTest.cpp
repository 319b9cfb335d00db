// The remembered directions of the car's sensing are those worked out afresh, bit for bit, for
// each rotation and angle in turn.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "driving/SensorDirections.h"
#include "platform/Engine.h"

namespace varno::test {
namespace {

bool sameDirections(const SensorDirections& a, const SensorDirections& b) {
    const Vec3* x[] = {&a.forward, &a.right, &a.up, &a.turnedPlus, &a.turnedMinus};
    const Vec3* y[] = {&b.forward, &b.right, &b.up, &b.turnedPlus, &b.turnedMinus};
    for (int i = 0; i < 5; ++i)
        if (std::memcmp(x[i], y[i], sizeof(Vec3)) != 0) return false;
    return true;
}

// Pairs that differ in the rotation or the angle only, by the sign of a zero, or by an angle
// that is not finite, are not taken for each other; a turn of the car's parent counts as its own.
TEST(SensorDirections, TheRememberedDirectionsAreThoseWorkedOutAfresh) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Quat none{1.0f, 0.0f, 0.0f, 0.0f};
    const Quat noneOther{1.0f, -0.0f, 0.0f, -0.0f};
    const Quat turned = eulerRotation({0.0f, 6.0f, 0.0f});
    const Quat half{0.0f, 0.0f, 1.0f, 0.0f};
    const Quat halfOther{-0.0f, 0.0f, 1.0f, 0.0f};
    const std::vector<std::pair<Quat, float>> asked = {
        {none, 30.0f},      {none, 30.0f},     {none, 0.0f},    {none, -0.0f}, {noneOther, -0.0f},
        {noneOther, 30.0f}, {turned, 30.0f},   {turned, 45.0f}, {half, 45.0f}, {halfOther, 45.0f},
        {halfOther, inf},   {halfOther, -inf}, {none, nan},     {none, nan},   {none, 30.0f},
    };
    Engine engine;
    GameObject& parent = engine.createObject("parent");
    GameObject& car = engine.createObject("car", &parent);
    SensorDirectionsMemo memo;
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < asked.size(); ++i) {
            const auto& [rotation, angle] = asked[i];
            (round == 0 ? car : parent).setLocalRotation(rotation);
            EXPECT_TRUE(sameDirections(memo(car, angle), sensorDirections(car, angle)))
                << "round " << round << ", pair " << i;
        }
}

}  // namespace
}  // namespace varno::test
