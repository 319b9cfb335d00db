// One cell crowded with small boxes answers every ray as a walk over every box does, however
// many boxes its bucket holds (a chunk part full, exactly full, one over, two full) and after
// boxes leave from the middle of it, from its newest chunk and from its oldest, and come back.
#include <gtest/gtest.h>

#include <vector>

#include "platform/EngineFixture.h"
#include "platform/Physics.h"

namespace varno::test {
namespace {

class BroadPhaseBucketTest : public EngineTest, public ::testing::WithParamInterface<int> {
protected:
    // Small boxes on a lattice inside the cell at the road's origin, each in a spot of its own:
    // rows of four across, the rows a little apart along the road.
    void fill(int count) {
        for (int i = 0; i < count; ++i) {
            GameObject& o = object("box");
            o.setLocalPosition({0.15f + 0.3f * static_cast<float>(i % 4), 0.5f,
                                0.2f + 0.2f * static_cast<float>(i / 4)});
            BoxCollider& c = o.addComponent<BoxCollider>();
            c.size = Vec3(0.1f);
            boxes.push_back(&c);
        }
    }
    // Rays along the road both ways and across it, through every column and row of the lattice
    // and between them; returns how many met a box.
    int expectSameAnswers() {
        int hits = 0;
        for (float x = 0.0f; x <= 1.3f; x += 0.075f)
            for (float z = -0.5f; z <= 4.5f; z += 0.1f) {
                const Vec3 rays[][2] = {{{x, 0.5f, -0.5f}, {0, 0, 1}},
                                        {{x, 0.5f, 4.5f}, {0, 0, -1}},
                                        {{-0.2f, 0.5f, z}, {1, 0, 0}},
                                        {{x, 0.5f, z}, {0.2f, 0, 1}}};
                for (const auto& [from, dir] : rays) {
                    RaycastHit grid, every;
                    const bool a = engine.physics().raycast(from, dir, 6.0f, grid);
                    const bool b = engine.physics().raycastEveryBox(from, dir, 6.0f, every);
                    EXPECT_EQ(a, b) << "ray from " << from.x << "," << from.z << " toward "
                                    << dir.x << "," << dir.z;
                    if (!a || !b) continue;
                    ++hits;
                    EXPECT_EQ(grid.collider, every.collider) << "from " << from.x << "," << from.z;
                    EXPECT_EQ(grid.distance, every.distance) << "from " << from.x << "," << from.z;
                }
            }
        return hits;
    }
    void setActive(std::initializer_list<int> which, bool on) {
        for (int i : which)
            if (i >= 0 && i < static_cast<int>(boxes.size())) boxes[i]->gameObject().setActive(on);
    }

    std::vector<BoxCollider*> boxes;
};

TEST_P(BroadPhaseBucketTest, AnswersAsEveryBoxAsBoxesLeaveAndComeBack) {
    const int count = GetParam();
    fill(count);
    EXPECT_GT(expectSameAnswers(), 0) << count << " boxes should be met";
    // The middle, the first made and the last made leave, one by one, each asked after.
    for (int i : {count / 2, 0, count - 1}) {
        setActive({i}, false);
        expectSameAnswers();
    }
    setActive({1, count / 2 + 1, count - 2}, false);
    expectSameAnswers();
    setActive({0, 1, count / 2, count / 2 + 1}, true);
    expectSameAnswers();
    step();
    setActive({count - 1, count - 2}, true);
    expectSameAnswers();
}

INSTANTIATE_TEST_SUITE_P(BoxesInOneCell, BroadPhaseBucketTest,
                         ::testing::Values(1, 2, 3, 4, 5, 7, 8, 9, 13, 16, 17, 40));

}  // namespace
}  // namespace varno::test
