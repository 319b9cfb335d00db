// Road segments: scrolling at the world speed, recycling behind the car (the traffic clock),
// snapping ahead, and the environment sets with their transition pieces.
#include <string>

#include "driving/CarMovement.h"
#include "platform/Engine.h"
#include "support/GameFixture.h"
#include "world/DrawControl.h"
#include "world/Setsideproppositon.h"
#include "world/sidepropsmove.h"

namespace varno::test {
namespace {

class ScenerySegmentTest : public GameFixture {
protected:
    void SetUp() override { loadStill(); }

    // The scene with the car held at speed 0, so nothing scrolls unless a test says so.
    void loadStill() {
        load(kGameplayScene);
        step();
        car = &find<CarMovement>();
        car->finalSpeed = car->currentSpeed = 0.0f;
        segments.clear();
        for (GameObject* o : engine->objects())
            if (auto* s = o->getComponent<Setsideproppositon>()) segments.push_back(s);
        step();
    }

    float z(int i) const { return segments[i]->gameObject().position().z; }
    void placeAt(int i, float depth) {
        segments[i]->gameObject().setPosition(Vec3(6.5f, 0, depth));
    }

    // Raw random draws made by one frame: with the drive not running, each GenerateTraffic makes
    // exactly one (its depth).
    int drawsInOneFrame() {
        const Random before = engine->random();
        step();
        return drawsBetween(before, engine->random());
    }

    CarMovement* car = nullptr;
    std::vector<Setsideproppositon*> segments;
};

TEST_F(ScenerySegmentTest, SegmentsFormOneChainThirtyFiveApart) {
    ASSERT_GE(segments.size(), 4u);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const std::size_t partner = (i + segments.size() - 1) % segments.size();
        EXPECT_EQ(segments[i]->obj, &segments[partner]->gameObject());
        EXPECT_EQ(segments[i]->gameObject().position().x, 6.5f);
        if (i > 0) {
            EXPECT_FLOAT_EQ(z(i), z(i - 1) + 35.0f);
        }
        EXPECT_EQ(segments[i]->env.size(), 4u);
        EXPECT_EQ(segments[i]->extraOb.size(), 4u);
        EXPECT_TRUE(segments[i]->lastchangerequire);
    }
}

struct BoundaryCase {
    float depth;
    bool recycled;  // moved beyond its partner with one traffic batch
    bool snapped;   // moved beyond its partner without traffic
};

// With the car at z = -5: recycled below -35, snapped above 25.
TEST_F(ScenerySegmentTest, RecyclingBelowMinus35AndSnappingAbove25) {
    const BoundaryCase cases[] = {
        {-35.5f, true, false}, {-34.5f, false, false}, {24.5f, false, false}, {25.5f, false, true}};
    for (const BoundaryCase& c : cases) {
        SCOPED_TRACE("segment at " + std::to_string(c.depth));
        loadStill();
        placeAt(2, c.depth);
        const float partner = z(1);
        EXPECT_EQ(drawsInOneFrame(), c.recycled ? 1 : 0);
        const bool moved = c.recycled || c.snapped;
        EXPECT_FLOAT_EQ(z(2), moved ? partner + 35.0f : c.depth);
        EXPECT_EQ(segments[2]->gameObject().position().x, 6.5f);
        EXPECT_EQ(segments[2]->count, c.recycled ? 1 : 0);
    }
}

TEST_F(ScenerySegmentTest, EachRecyclingInAFrameAsksForOneBatch) {
    placeAt(1, -40.0f);
    placeAt(3, -50.0f);
    EXPECT_EQ(drawsInOneFrame(), 2);
    EXPECT_EQ(segments[1]->count, 1);
    EXPECT_EQ(segments[3]->count, 1);
}

TEST_F(ScenerySegmentTest, AStoppedWorldFreezesTheSceneryAndTheTrafficClock) {
    std::vector<float> before;
    for (std::size_t i = 0; i < segments.size(); ++i)
        before.push_back(z(i));
    const Random random = engine->random();
    step(300);
    EXPECT_EQ(drawsBetween(random, engine->random()), 0);
    for (std::size_t i = 0; i < segments.size(); ++i)
        EXPECT_EQ(z(i), before[i]);
}

TEST_F(ScenerySegmentTest, SegmentsScrollAtTheWorldSpeed) {
    car->finalSpeed = car->currentSpeed = -20.0f;
    const float start = z(0);
    step(1, 0.05f);
    EXPECT_FLOAT_EQ(sidepropsmove::speed, -20.0f);
    EXPECT_FLOAT_EQ(z(0), start - 1.0f);
    EXPECT_FLOAT_EQ(z(1), z(0) + 35.0f);
}

// After each of 16 recyclings of one segment: its count, its visible set and which transition
// pieces show (sets 1 and 3 end with their pair during the last recycling before the change).
TEST_F(ScenerySegmentTest, SetsCycleEveryFourRecyclingsWithTransitionPieces) {
    struct After {
        int count, cc;
        std::array<bool, 4> extra;
    };
    const After expected[] = {
        {1, 0, {}},
        {2, 0, {}},
        {3, 0, {}},
        {0, 1, {}},
        {1, 1, {}},
        {2, 1, {}},
        {3, 1, {true, true, false, false}},
        {0, 2, {}},
        {1, 2, {}},
        {2, 2, {}},
        {3, 2, {}},
        {0, 3, {}},
        {1, 3, {}},
        {2, 3, {}},
        {3, 3, {false, false, true, true}},
        {0, 0, {}},
    };
    Setsideproppositon& s = *segments[2];
    for (std::size_t n = 0; n < std::size(expected); ++n) {
        SCOPED_TRACE("recycling " + std::to_string(n + 1));
        placeAt(2, -40.0f);
        step();
        EXPECT_EQ(s.count, expected[n].count);
        EXPECT_EQ(s.cc, expected[n].cc);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(s.env[i]->activeSelf(), i == expected[n].cc) << "set " << i;
            EXPECT_EQ(s.extraOb[i]->activeSelf(), expected[n].extra[i]) << "piece " << i;
        }
    }
}

TEST_F(ScenerySegmentTest, WithoutLastChangeTheTransitionPiecesAreNeverTouched) {
    Setsideproppositon& s = *segments[2];
    s.lastchangerequire = false;
    s.extraOb[3]->setActive(true);
    for (int n = 0; n < 16; ++n) {
        placeAt(2, -40.0f);
        step();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(s.extraOb[i]->activeSelf(), i == 3);
    }
    EXPECT_EQ(s.cc, 0);
    EXPECT_TRUE(s.env[0]->activeSelf());
}

TEST_F(ScenerySegmentTest, TheWorldSpeedOutlivesSceneLoadsButNotTheGame) {
    sidepropsmove::speed = -9.0f;
    Setsideproppositon::repeatCount = 5;
    load(kGameplayScene);
    EXPECT_EQ(get("sidepropsmove.speed"), "-9");
    EXPECT_EQ(get("Setsideproppositon.repeatCount"), "5");
    Engine fresh;
    EXPECT_EQ(sidepropsmove::speed, 0.0f);
    EXPECT_EQ(Setsideproppositon::repeatCount, 3);
}

}  // namespace
}  // namespace varno::test
