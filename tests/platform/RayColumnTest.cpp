// Rays along one lane of the grid, toward higher z and lower, short and long, answer as a walk
// over every box does: boxes in neighbouring rows of the lane, a box reaching back over rows, one
// that begins in the lane to the left and one in the lane to the right; and rays drifting a
// little across the road, whose bounds cover two lanes.
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/Physics.h"
#include "support/CaseName.h"

namespace varno::test {
namespace {

struct Heading {
    const char* what;
    Vec3 dir;
    float length;
};

const Heading kHeadings[] = {
    {"short_ahead", {0, 0, 1}, 0.5f},
    {"a_cell_ahead", {0, 0, 1}, 4.0f},
    {"long_ahead", {0, 0, 1}, 40.0f},
    {"short_behind", {0, 0, -1}, 0.5f},
    {"a_cell_behind", {0, 0, -1}, 4.0f},
    {"long_behind", {0, 0, -1}, 40.0f},
    {"drifting_right_ahead", {0.05f, 0, 1}, 12.0f},
    {"drifting_left_behind", {-0.05f, 0, -1}, 12.0f},
};

class RayColumnTest : public EngineTest, public ::testing::WithParamInterface<Heading> {
protected:
    void box(Vec3 at, Vec3 size) {
        GameObject& o = object("box");
        o.setLocalPosition(at);
        o.addComponent<BoxCollider>().size = size;
    }
};

TEST_P(RayColumnTest, AnswersAsEveryBox) {
    // The lane of cells from x = 0 to 1.4; rows are 4 long.
    box({0.7f, 0.5f, 2.0f}, {1.0f, 1.0f, 1.0f});    // in the first row
    box({0.7f, 0.5f, 6.5f}, {1.0f, 1.0f, 1.0f});    // in the next row
    box({0.7f, 0.5f, 9.9f}, {1.0f, 1.0f, 1.0f});    // across the edge of two rows
    box({0.7f, 0.5f, 19.0f}, {1.0f, 1.0f, 10.0f});  // reaching back over rows
    box({-0.2f, 0.5f, 26.0f}, {1.6f, 1.0f, 1.0f});  // begins in the lane to the left
    box({1.9f, 0.5f, 14.0f}, {1.0f, 1.0f, 1.0f});   // in the lane to the right
    const Heading& h = GetParam();
    int hits = 0;
    for (float z = -6.0f; z <= 34.0f; z += 0.37f)
        for (const float x : {0.05f, 0.7f, 1.35f}) {
            const Vec3 from{x, 0.5f, z};
            RaycastHit grid, every;
            const bool a = engine.physics().raycast(from, h.dir, h.length, grid);
            const bool b = engine.physics().raycastEveryBox(from, h.dir, h.length, every);
            ASSERT_EQ(a, b) << "from " << x << "," << z;
            if (!a) continue;
            ++hits;
            EXPECT_EQ(grid.collider, every.collider) << "from " << x << "," << z;
            EXPECT_EQ(grid.distance, every.distance) << "from " << x << "," << z;
        }
    EXPECT_GT(hits, 0) << "the rays should meet the lane's boxes";
}

INSTANTIATE_TEST_SUITE_P(Headings, RayColumnTest, ::testing::ValuesIn(kHeadings), CaseName{});

}  // namespace
}  // namespace varno::test
