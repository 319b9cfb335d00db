// A ray's direction gives only its heading: whatever its length, a ray meets the same box at the
// same distance, and a unit one (as every sensor's is) to the bit of the sum worked out in full.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/Physics.h"

namespace varno::test {
namespace {

class RayDirectionTest : public EngineTest {};

TEST_F(RayDirectionTest, TheHitDependsOnTheHeadingNotTheLength) {
    // A box on each side of the origin, along each axis and askew: a ray toward lower z, x or y
    // must not meet the box on the other side.
    const std::vector<Vec3> headings = {
        {0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0},
        {0.6f, 0, 0.8f}, {-0.28f, 0, -0.96f}, {0.01f, 0, 1}, {0, 0.3f, -1},
    };
    for (const Vec3& heading : headings) {
        Engine fresh;
        const Vec3 unit = glm::normalize(heading);
        GameObject& ahead = fresh.createObject("ahead", nullptr);
        ahead.setLocalPosition(unit * 10.0f);
        ahead.addComponent<BoxCollider>();
        GameObject& behind = fresh.createObject("behind", nullptr);
        behind.setLocalPosition(unit * -10.0f);
        behind.addComponent<BoxCollider>();
        RaycastHit reference;
        ASSERT_TRUE(fresh.physics().raycast(Vec3(0.0f), unit, 100.0f, reference));
        EXPECT_EQ(reference.object, &ahead);
        EXPECT_NEAR(reference.distance, 9.5f, 0.25f) << heading.x << " " << heading.z;
        for (const float scale : {1.0f, 0.5f, 3.0f, 1.0f / 3.0f, 1e-3f, 250.0f}) {
            RaycastHit hit;
            ASSERT_TRUE(fresh.physics().raycast(Vec3(0.0f), heading * scale, 100.0f, hit))
                << heading.x << " " << heading.y << " " << heading.z << " x" << scale;
            EXPECT_EQ(hit.object, &ahead);
            EXPECT_NEAR(hit.distance, reference.distance, 1e-4f)
                << heading.x << " " << heading.y << " " << heading.z << " x" << scale;
        }
    }
}

// Along an axis the hit is exact: the near face of a unit box whose centre is 10 away.
TEST_F(RayDirectionTest, AlongAnAxisTheDistanceIsExact) {
    for (const Vec3& axis : {Vec3(0, 0, 1), Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(-1, 0, 0)}) {
        Engine fresh;
        GameObject& box = fresh.createObject("box", nullptr);
        box.setLocalPosition(axis * 10.0f);
        box.addComponent<BoxCollider>();
        RaycastHit hit;
        ASSERT_TRUE(fresh.physics().raycast(Vec3(0.0f), axis, 100.0f, hit));
        EXPECT_EQ(hit.distance, 9.5f);
        EXPECT_EQ(hit.point, axis * 9.5f);
    }
}

}  // namespace
}  // namespace varno::test
