// Coin rows (and single pickups) scroll at the world speed and go back to the pool whole once
// they are 10 behind or beyond 150; the magnet pulls nothing while it is off.
#include <string>

#include "driving/CarMovement.h"
#include "driving/CoinsMove.h"
#include "platform/Engine.h"
#include "support/GameFixture.h"
#include "platform/Pool.h"
#include "world/TrafficGenerator.h"

namespace varno::test {
namespace {

class CoinsMoveTest : public GameFixture {
protected:
    void SetUp() override {
        load(kGameplayScene);
        step();
        car = &find<CarMovement>();
        gen = &find<TrafficGenerator>();
        // With no acceleration and a speed of 0 the world stands still, so rows move only when a
        // test sets a speed.
        car->finalAcc = 0.0f;
        holdWorldSpeed(0.0f);
    }
    // Both speeds are set together, or the car would have a target to move toward. Negative values
    // bring rows nearer.
    void holdWorldSpeed(float v) { car->finalSpeed = car->currentSpeed = v; }
    // Every call moves the same row, the first of the pool, so a test can have only one row placed
    // at a time.
    GameObject& placeRow(float z) {
        GameObject& row = *gen->coinsList[0];
        row.setPosition(Vec3(1.4f, 0.0f, z));
        row.setActive(true);
        return row;
    }

    CarMovement* car = nullptr;
    TrafficGenerator* gen = nullptr;
};

TEST_F(CoinsMoveTest, ARowScrollsAtTheWorldSpeed) {
    GameObject& row = placeRow(100.0f);
    holdWorldSpeed(-20.0f);
    step(1, 0.05f);
    // -20 for 0.05 s is a move of -1, from 100 to 99.
    EXPECT_FLOAT_EQ(row.position().z, 99.0f);
    EXPECT_EQ(row.position().x, 1.4f);
}

struct RecycleCase {
    float z, speed;
    bool recycled;
};

TEST_F(CoinsMoveTest, ARowBehindTheCarOrFarAheadReturnsWithAllItsCoins) {
    // At -20 a row at -9.5 ends the step at -10.5 and is recycled; at speed 0 it stays at -9.5 and
    // is kept.
    const RecycleCase cases[] = {
        {-9.5f, -20.0f, true},  // passes -10 this frame
        {-9.5f, 0.0f, false},
        {149.9f, 0.0f, false},
        {151.0f, 0.0f, true},  // placed beyond 150: recycled at once
    };
    for (const RecycleCase& c : cases) {
        SCOPED_TRACE("row at " + std::to_string(c.z) + ", speed " + std::to_string(c.speed));
        holdWorldSpeed(c.speed);
        GameObject& row = placeRow(c.z);
        // Coins 0 and 2 are taken below, so the row needs at least three.
        ASSERT_GE(row.childCount(), 3u);
        row.child(0)->setActive(false);  // taken by the car
        row.child(2)->setActive(false);
        step(1, 0.05f);
        EXPECT_EQ(row.activeSelf(), !c.recycled);
        if (c.recycled) {
            // The coins must come back with the row, or its next use would show gaps where the car
            // had taken some.
            for (GameObject* coin : row.children())
                EXPECT_TRUE(coin->activeSelf());
            // Being inactive is what makes a row free, and as the first of the list it is the one
            // found next.
            EXPECT_EQ(firstFree(gen->coinsList), &row);
        }
        // Rows that were not recycled are still active with two coins missing, so the row is
        // restored by hand before the next case.
        row.setActive(false);
        for (GameObject* coin : row.children())
            coin->setActive(true);
    }
}

// A coin taken before its row went back must be a live coin again once the row is placed anew:
// in the hierarchy, turning with the others, and no longer switched off on its own.
TEST_F(CoinsMoveTest, ARecycledRowPlacedAgainHasEveryCoinLive) {
    GameObject& row = placeRow(-9.5f);
    GameObject& taken = *row.child(1);
    taken.setActive(false);
    holdWorldSpeed(-20.0f);
    step(1, 0.05f);
    ASSERT_FALSE(row.activeSelf());
    EXPECT_FALSE(taken.activeInHierarchy());

    holdWorldSpeed(0.0f);
    placeRow(60.0f);
    for (GameObject* coin : row.children())
        EXPECT_TRUE(coin->activeInHierarchy());
    const Quat before = taken.localRotation();
    const Quat neighbour = row.child(0)->localRotation();
    step(2, 0.05f);
    EXPECT_NE(taken.localRotation(), before);
    EXPECT_NE(row.child(0)->localRotation(), neighbour);
}

TEST_F(CoinsMoveTest, SinglePickupsAreRecycledTheSameWay) {
    GameObject& energy = *gen->energyList[0];
    energy.setPosition(Vec3(0.0f, 0.5f, -9.9f));
    energy.setActive(true);
    holdWorldSpeed(-20.0f);
    step(1, 0.05f);
    EXPECT_FALSE(energy.activeSelf());
}

TEST_F(CoinsMoveTest, TheMagnetIsOffAndPullsNothing) {
    EXPECT_FALSE(car->magnet);
    GameObject& row = placeRow(-3.0f);  // first coins within reach (z <= 2)
    // The positions are recorded after one frame, and with the world at rest any later change
    // could come only from the magnet.
    step();
    std::vector<Vec3> before;
    for (GameObject* coin : row.children())
        before.push_back(coin->position());
    step(30);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(row.child(i)->position(), before[i]);
}

TEST_F(CoinsMoveTest, AMagnetOnPullsOnlyCoinsWithinReach) {
    car->magnet = true;
    GameObject& row = placeRow(1.0f);  // coin 0 at z 1, coin 1 at z 3
    step();
    // The coins are drawn to a point 0.75 ahead of the car. It can be worked out once because the
    // car's position is not expected to change during these few frames.
    const Vec3 target = car->gameObject().position() + Vec3(0.0f, 0.0f, 0.75f);
    float lastGap = glm::length(row.child(0)->position() - target);
    const Vec3 outOfReach = row.child(1)->position();
    for (int i = 0; i < 5; ++i) {
        step();
        if (!row.child(0)->activeSelf()) break;  // the car may take it
        const float gap = glm::length(row.child(0)->position() - target);
        // The gap must shrink in every frame, not just by the end.
        EXPECT_LT(gap, lastGap);
        lastGap = gap;
    }
    EXPECT_EQ(row.child(1)->position(), outOfReach);
}

}  // namespace
}  // namespace varno::test
