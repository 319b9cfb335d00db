/*
 * Drives the timed broadcast that a kill count sets off: startBroadcast puts the threshold within
 * reach and makes the kills, and the helicopter's clock and the circle then run on stepped frames.
 * SetUp keeps the drive going, so a stop comes only where a test causes one. Where a time limit
 * must be passed, the frame count is the seconds times sixty plus a few frames of margin.
 */
#include "world/TrafficFixture.h"
#include "world/LiveCircle.h"
#include "world/LiveTelecastHelicopter.h"

namespace varno::test {
namespace {

class LiveBroadcastTest : public TrafficFixture {
protected:
    void SetUp() override {
        TrafficFixture::SetUp();
        car->startRun = true;
        car->timeGO = 1000.0f;  // no stop while a broadcast runs
        heli = &find<LiveTelecastHelicopter>();
        circle = &find<LiveCircle>();
    }
    void startBroadcast(int killsNeeded = 1) {
        // The threshold is set relative to the kills so far, so the last kill made below is the
        // one that reaches it: with 3 kills already and 2 needed it becomes 5.
        car->liveTelecast = car->missionkill + killsNeeded;
        for (int i = 0; i < killsNeeded; ++i) car->SetMissionKill();
    }
    bool on() const { return heli->gameObject().activeSelf(); }

    LiveTelecastHelicopter* heli = nullptr;
    LiveCircle* circle = nullptr;
};

TEST_F(LiveBroadcastTest, LastsFifteenSecondsThenATwoSecondTail) {
    startBroadcast();
    ASSERT_TRUE(on());
    EXPECT_TRUE(circle->gameObject().activeSelf());
    EXPECT_EQ(heli->heliANim->state(), "helicome");
    EXPECT_TRUE(heli->heliANim->getBool("helicopter"));
    step(14 * 60);
    EXPECT_TRUE(circle->gameObject().activeSelf());
    // 840 + 62 = 902 frames, or 15.03 s since the start.
    step(62);  // past 15 s: the helicopter leaves and the circle goes
    EXPECT_FALSE(heli->heliANim->getBool("helicopter"));
    EXPECT_FALSE(circle->gameObject().activeSelf());
    EXPECT_TRUE(on());
    step(2 * 60 + 2);
    EXPECT_FALSE(on());
    EXPECT_FALSE(car->liveOn);
}

TEST_F(LiveBroadcastTest, NextThresholdNeedsFiveMoreKillsThanTheEnd) {
    car->liveTelecast = 7;
    car->missionkill = 6;
    car->SetMissionKill();  // 7: the broadcast starts
    ASSERT_TRUE(car->liveOn);
    // Differs from the 7 that started it, so the result shows which count is used: 7 + 9 + 5 = 21,
    // where the starting count would give 19.
    car->missionkill = 9;
    heli->Destroy();
    EXPECT_EQ(car->liveTelecast, 21);
    EXPECT_FALSE(car->liveOn);
    EXPECT_FALSE(car->pressHelicopter[1]->activeSelf()) << "the news overlay hides";
}

TEST_F(LiveBroadcastTest, StopOfTheDriveEndsItEarlyAndOnce) {
    startBroadcast();
    heli->m = 15.5f - 1.0f / 60.0f;  // the 15 s period and the stop fall in the same frame
    car->startRun = false;
    car->currentSpeed = car->finalSpeed = -20.0f;  // no new stop in the meantime
    const int threshold = car->liveTelecast;
    step();
    EXPECT_FALSE(heli->goforlive);
    step(2 * 60 + 2);
    EXPECT_FALSE(on());
    // A second ending would add the kills and the 5 once more, so this exact sum rules it out.
    EXPECT_EQ(car->liveTelecast, threshold + car->missionkill + 5) << "ended once";
}

TEST_F(LiveBroadcastTest, TimeScaleZeroFreezesTheClockButNotTheTail) {
    startBroadcast();
    step(60);
    engine->time().timeScale = 0.0f;
    // Thirty seconds of frames, twice the period, so a clock that ignored the time scale would
    // have run out.
    step(30 * 60);
    EXPECT_TRUE(circle->gameObject().activeSelf()) << "the 15 s clock stands still";
    EXPECT_NEAR(heli->m, 1.0f, 0.02f);
    engine->time().timeScale = 1.0f;
    // The clock stands at about 1 s, so 14.03 s more takes it just past 15.
    step(14 * 60 + 2);
    EXPECT_FALSE(circle->gameObject().activeSelf());
    engine->time().timeScale = 0.0f;
    step(2 * 60 + 2);
    EXPECT_FALSE(on()) << "the tail runs on the real clock";
}

TEST_F(LiveBroadcastTest, CirclePicksItsFirstLaneFourSecondsAfterItShows) {
    circle->currPos = 1.4f;  // left from an earlier broadcast
    startBroadcast();
    step(60);
    EXPECT_FLOAT_EQ(circle->currPos, 1.4f);
    EXPECT_GT(circle->gameObject().position().x, 0.5f) << "it heads for the old target";
    EXPECT_FLOAT_EQ(circle->gameObject().position().z, -5.0f);
    engine->random().reseed(11);
    for (int i = 0; i < 10; ++i) {
        step(4 * 60 + 1);
        const float targets[] = {0.0f, 2.7f, 1.4f, -1.4f, -2.7f};
        EXPECT_NE(std::find(std::begin(targets), std::end(targets), circle->currPos),
                  std::end(targets));
    }
}

TEST_F(LiveBroadcastTest, CarInsideTheCirclePaysCoins) {
    startBroadcast();
    // Target and position are both set to the middle, so the circle does not slide off the car
    // while coins are counted.
    circle->currPos = 0.0f;
    circle->gameObject().setPosition(Vec3(0.0f, 0.01f, -5.0f));
    const int coins = car->coinCount;
    step(60);
    // One second holds three intervals of 0.3 s; asking for two leaves room for where the first
    // one falls.
    EXPECT_GE(car->coinCount, coins + 2) << "a coin every 0.3 s over the circle";
}

}  // namespace
}  // namespace varno::test
