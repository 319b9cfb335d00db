// One cell crowded with small boxes answers every ray as a walk over every box does, however
// many boxes its bucket holds (a chunk part full, exactly full, one over, two full) and after
// boxes leave from the middle of it, from its newest chunk and from its oldest, and come back;
// and however the boxes arrive along the road (each before all others, or in no order), swap
// places along it and leave from the middle of it, those left moving after.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/Physics.h"

namespace varno::test {
namespace {

class CrowdedCellTest : public EngineTest {
protected:
    // A spot of its own inside the cell at the road's origin, for each box of a small lattice:
    // rows of four across, the rows a little apart along the road.
    static Vec3 spot(int i) {
        return {0.15f + 0.3f * static_cast<float>(i % 4), 0.5f,
                0.2f + 0.2f * static_cast<float>(i / 4)};
    }
    // Small boxes made in turn at the given spots.
    void fill(const std::vector<int>& spots) {
        for (int s : spots) {
            GameObject& o = object("box");
            o.setLocalPosition(spot(s));
            BoxCollider& c = o.addComponent<BoxCollider>();
            c.size = Vec3(0.1f);
            boxes.push_back(&c);
        }
    }
    void fill(int count) {
        std::vector<int> spots(static_cast<std::size_t>(count));
        std::iota(spots.begin(), spots.end(), 0);
        fill(spots);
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

class BroadPhaseBucketTest : public CrowdedCellTest, public ::testing::WithParamInterface<int> {};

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

enum class Arrival { Backward, Shuffled };

class BroadPhaseBucketOrderTest : public CrowdedCellTest,
                                  public ::testing::WithParamInterface<std::tuple<int, Arrival>> {
protected:
    // The cell's boxes arrive at their spots backward or shuffled: which spot each box took.
    std::vector<int> arrive() {
        const auto [count, arrival] = GetParam();
        std::vector<int> spots(static_cast<std::size_t>(count));
        std::iota(spots.begin(), spots.end(), 0);
        if (arrival == Arrival::Backward)
            std::reverse(spots.begin(), spots.end());
        else
            std::shuffle(spots.begin(), spots.end(), std::mt19937(static_cast<unsigned>(count)));
        fill(spots);
        return spots;
    }
};

TEST_P(BroadPhaseBucketOrderTest, AnswersAsEveryBoxHoweverBoxesArriveAndMoveAlongTheRoad) {
    const int count = std::get<0>(GetParam());
    const std::vector<int> spots = arrive();
    EXPECT_GT(expectSameAnswers(), 0) << count << " boxes should be met";
    // Each box takes the spot half the lattice along from its own, still in the same cell.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->gameObject().setLocalPosition(spot((spots[i] + count / 2) % count));
    expectSameAnswers();
    step();
    expectSameAnswers();
    // The boxes of the middle rows along the road leave, then come back.
    std::vector<int> middle;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const int row = ((spots[i] + count / 2) % count) / 4, rows = (count + 3) / 4;
        if (row >= rows / 3 && row < rows - rows / 3) middle.push_back(static_cast<int>(i));
    }
    for (int i : middle)
        setActive({i}, false);
    expectSameAnswers();
    for (int i : middle)
        setActive({i}, true);
    expectSameAnswers();
    step();
    expectSameAnswers();
}

// Boxes leaving from the middle of a crowded cell leave chunks that their neighbours take in:
// the boxes left, moving after, find their records where those went.
TEST_P(BroadPhaseBucketOrderTest, AnswersAsEveryBoxWhenTheRestMoveAfterBoxesLeave) {
    const int count = std::get<0>(GetParam());
    const std::vector<int> spots = arrive();
    std::vector<bool> left(boxes.size(), false);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (spots[i] < count / 2 || spots[i] % 3 == 0) left[i] = true;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (left[i]) setActive({static_cast<int>(i)}, false);
    expectSameAnswers();
    // Each box still there moves to the spot of one that left nearer the road's start, still in
    // the same cell.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (!left[i]) boxes[i]->gameObject().setLocalPosition(spot(spots[i] - count / 2));
    EXPECT_GT(expectSameAnswers(), 0) << count << " boxes should be met";
    step();
    expectSameAnswers();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (left[i]) setActive({static_cast<int>(i)}, true);
    expectSameAnswers();
}

INSTANTIATE_TEST_SUITE_P(
    BoxesInOneCell, BroadPhaseBucketOrderTest,
    ::testing::Combine(::testing::Values(9, 17, 24, 40, 64),
                       ::testing::Values(Arrival::Backward, Arrival::Shuffled)),
    [](const auto& info) {
        return std::to_string(std::get<0>(info.param)) +
               (std::get<1>(info.param) == Arrival::Backward ? "Backward" : "Shuffled");
    });

}  // namespace
}  // namespace varno::test
