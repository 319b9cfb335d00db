// A region asked of the grid gets every box whose bounds meet it, in registration order, whatever
// cells and rows it covers; a region upside down along z (which only a box reaching over the gap
// meets) gets those or is left to the walk over every box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/BroadPhase.h"
#include "platform/EngineFixture.h"
#include "platform/Physics.h"
#include "support/CaseName.h"

namespace varno::test {
namespace {

struct Region {
    const char* what;
    Vec3 lo, hi;
};

const Region kRegions[] = {
    {"within_one_cell", {0.1f, 0.0f, 0.5f}, {0.3f, 1.0f, 0.9f}},
    {"across_the_road", {-6.0f, 0.0f, 9.0f}, {6.0f, 1.0f, 9.5f}},
    {"along_many_rows", {0.2f, 0.0f, -3.0f}, {0.4f, 1.0f, 41.0f}},
    {"on_a_row_edge", {-6.0f, 0.0f, 8.0f}, {6.0f, 1.0f, 8.0f}},
    {"reaching_back_to_a_long_box", {-3.0f, 0.0f, 28.0f}, {-2.9f, 1.0f, 28.1f}},
    {"above_every_box", {-6.0f, 5.0f, -3.0f}, {6.0f, 6.0f, 41.0f}},
    {"upside_down_within_a_row", {-6.0f, 0.0f, 9.5f}, {6.0f, 1.0f, 9.0f}},
    {"upside_down_within_a_long_box", {-3.0f, 0.0f, 27.0f}, {-2.9f, 1.0f, 25.0f}},
    {"upside_down_over_many_rows", {-6.0f, 0.0f, 40.0f}, {6.0f, 1.0f, 0.0f}},
    {"upside_down_across_the_road", {6.0f, 0.0f, 0.0f}, {-6.0f, 1.0f, 40.0f}},
};

class RegionGridTest : public EngineTest {
protected:
    // Boxes along a stretch of road in a grid of their own, each with its own place, none
    // moved or taken out after: the chain of each bucket holds a few.
    RegionGridTest() {
        for (int i = 0; i < 40; ++i) {
            const Vec3 centre(-4.2f + 1.4f * static_cast<float>(i % 7), 0.5f,
                              1.7f * static_cast<float>(i));
            add(centre, i % 5 == 0 ? Vec3(0.4f, 0.5f, 3.0f) : Vec3(0.3f, 0.5f, 0.6f));
        }
        entries.reserve(boxes.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            entries.emplace_back();
            entries.back().order = static_cast<std::uint32_t>(i);
            grid.place(*boxes[i].collider, entries.back(), boxes[i].world, true);
        }
    }
    void add(Vec3 centre, Vec3 half) {
        BoxCollider& c = object("box").addComponent<BoxCollider>();
        OrientedBox w;
        w.centre = centre;
        w.half = half;
        w.lo = centre - half;
        w.hi = centre + half;
        boxes.push_back({&c, w});
    }
    struct Placed {
        BoxCollider* collider;
        OrientedBox world;
    };
    std::vector<Placed> boxes;
    std::vector<BroadPhase::Entry> entries;
    BroadPhase grid;
};

class BroadPhaseRegionTest : public RegionGridTest, public ::testing::WithParamInterface<Region> {};

TEST_P(BroadPhaseRegionTest, GathersEveryBoxMeetingItInRegistrationOrder) {
    const Region& r = GetParam();
    std::vector<BoxCollider*> expected;
    for (const Placed& b : boxes)
        if (boundsMeet(b.world.lo, b.world.hi, r.lo, r.hi)) expected.push_back(b.collider);
    std::vector<BoxCollider*> found;
    if (!grid.gather(r.lo, r.hi, found)) {
        EXPECT_TRUE(found.empty());
        return;
    }
    EXPECT_EQ(found, expected);
}

INSTANTIATE_TEST_SUITE_P(Regions, BroadPhaseRegionTest, ::testing::ValuesIn(kRegions), CaseName{});

// Not left to the walk: the table above asks the grid itself.
TEST_F(RegionGridTest, ARegionInOrderOverTheWholeStretchIsAnsweredByTheGrid) {
    std::vector<BoxCollider*> found;
    ASSERT_TRUE(grid.gather({-6.0f, 0.0f, -3.0f}, {6.0f, 1.0f, 70.0f}, found));
    EXPECT_EQ(found.size(), boxes.size());
}

}  // namespace
}  // namespace varno::test
