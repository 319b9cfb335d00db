// Moving an object along its own forward, alone or after placing it, must leave it where translate
// in its own space (after setPosition) leaves it, to the bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/Engine.h"
#include "world/AlongForward.h"

namespace varno::test {
namespace {

// Bit for bit, but a NaN matches any NaN: which operand's NaN a product passes on depends on the
// order the compiler puts a commutative product's operands in, which no caller can rely on.
bool sameOrBothNaN(const Vec3& a, const Vec3& b) {
    for (int i = 0; i < 3; ++i) {
        if (std::isnan(a[i]) && std::isnan(b[i])) continue;
        if (std::memcmp(&a[i], &b[i], sizeof(float)) != 0) return false;
    }
    return true;
}

// Rotations and steps where turning the step by the identity would change its bits (-0, infinity,
// NaN) or where the rotation only looks like the identity (-0 in it), and ordinary ones; places
// with -0 and infinity in them; objects that are roots and under a turned, moved parent.
TEST(AlongForwardTest, AdvancedAsTranslateInItsOwnSpace) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Quat rotations[] = {
        Quat(1.0f, 0.0f, 0.0f, 0.0f),
        Quat(1.0f, -0.0f, 0.0f, 0.0f),
        Quat(1.0f, 0.0f, 0.0f, -0.0f),
        eulerRotation(Vec3(0.0f, 6.0f, 0.0f)),
        eulerRotation(Vec3(0.0f, 180.0f, 0.0f)),
        Quat(2.0f, 0.0f, 0.0f, 0.0f),
    };
    const float distances[] = {0.25f, -0.25f, 0.0f, -0.0f, 1e-40f, -1e-40f, inf, -inf, nan};
    const Vec3 places[] = {Vec3(1.4f, 0.1f, 37.5f), Vec3(-0.0f, 0.073f, -0.0f),
                           Vec3(0.0f, 0.0f, -inf)};

    Engine engine;
    GameObject& parent = engine.createObject("Road");
    parent.setLocalPosition(Vec3(0.5f, 0.0f, 3.0f));
    parent.setLocalRotation(eulerRotation(Vec3(0.0f, 10.0f, 0.0f)));
    for (GameObject* under : {static_cast<GameObject*>(nullptr), &parent}) {
        GameObject& moved = engine.createObject("Moved", under);
        GameObject& reference = engine.createObject("Reference", under);
        for (const Quat& r : rotations)
            for (const float distance : distances)
                for (const Vec3& at : places)
                    for (const bool placed : {false, true}) {
                        moved.setLocalRotation(r);
                        reference.setLocalRotation(r);
                        moved.setLocalPosition(at);
                        reference.setLocalPosition(at);
                        if (placed) {
                            placeAndAdvance(moved, at * 0.5f, distance);
                            reference.setPosition(at * 0.5f);
                        } else {
                            advance(moved, distance);
                        }
                        reference.translate(Vec3(0.0f, 0.0f, distance), Space::Self);
                        EXPECT_TRUE(sameOrBothNaN(moved.localPosition(), reference.localPosition()))
                            << (under ? "child" : "root") << (placed ? ", placed" : "")
                            << ", rotation " << r.w << " " << r.x << " " << r.y << " " << r.z
                            << ", distance " << distance << ", at " << at.x << " " << at.y << " "
                            << at.z;
                    }
    }
}

}  // namespace
}  // namespace varno::test
