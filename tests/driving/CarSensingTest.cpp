/*
 * Checks what the car does to the vehicles its rays meet. Without power it bumps a car ahead and
 * shoves a close neighbour aside; with turbo or a power vehicle it destroys them, which adds to
 * the kill counters. Most tests place one vehicle near the car, run a single step and read both
 * sides, while the last two call SetMissionKill to reach the broadcast and the destroy mission.
 * Counters and flags stay on the car between steps, so looped cases set them back by hand.
 */
#include "missions/DestroyMission.h"
#include "world/TrafficFixture.h"

namespace varno::test {
namespace {

class CarSensingTest : public TrafficFixture {
protected:
    // A traffic car with its rear just inside the front ray (which reaches 1.0 past the nose).
    TrafficCarMovement& ahead(std::size_t i = 0) { return traffic(i, 0.0f, -2.5f, 0.0f); }
};

TEST_F(CarSensingTest, BumpDropsTheCarToItsResistanceAndShovesTheOtherAhead) {
    TrafficCarMovement& t = ahead();
    step();
    const float dt = 1.0f / 60.0f;
    // Bumped this frame (-finalResist), then one step of acceleration back.
    EXPECT_NEAR(car->currentSpeed, -car->finalResist - dt * car->finalAcc, 1e-3f);
    // At least 3.9, which is 20 / 5 with 0.1 of slack.
    EXPECT_GE(t.speed, 20.0f / 5.0f - 0.1f);
    EXPECT_NE(t.pos, 0.0f);
    EXPECT_TRUE(t.gameObject().activeSelf());
    EXPECT_EQ(car->missionkill, 0);
    bool sparked = false;
    // Which spark of the list is used does not matter, so the loop accepts any that now hangs
    // under the bumped car.
    for (GameObject* s : car->sparkList)
        sparked = sparked || s->parent() == &t.gameObject();
    EXPECT_TRUE(sparked) << "a spark travels with the bumped car";
}

TEST_F(CarSensingTest, SideRaysShoveANeighbourThatClosesIn) {
    struct Case {
        float x;
        float direction;
    } cases[] = {{0.6f, 1.0f}, {-0.6f, -1.0f}};
    for (const Case& c : cases) {
        TrafficCarMovement& t = traffic(0, c.x, -5.0f, 20.0f);
        step();
        // Multiplying by the direction lets one check serve both sides: a car at 0.6 must aim for
        // 2.0 or more, one at -0.6 for -2.0 or less.
        EXPECT_GE((t.finalPos - c.x) * c.direction, 1.4f - 1e-4f) << "at x " << c.x;
        EXPECT_GT(t.sidespeed, 7.9f);
        EXPECT_EQ(car->missionkill, 0);
        // Both cases use traffic slot 0, so the car is put away before it is placed again.
        t.gameObject().setActive(false);
    }
}

TEST_F(CarSensingTest, CarOneLaneOverIsLeftAlone) {
    TrafficCarMovement& t = traffic(0, 1.4f, -5.0f, 20.0f);
    step();
    EXPECT_FLOAT_EQ(t.finalPos, 1.4f);
    // A sidespeed equal to finalsidespeed shows that no shove was given, unlike the 7.9 and more
    // of a shoved car.
    EXPECT_FLOAT_EQ(t.sidespeed, t.finalsidespeed);
}

TEST_F(CarSensingTest, PoweredRaysDestroyWithACoinAndTheRightKillCounters) {
    // A null flag means no mission vehicle is involved. A null counter means the kill raises only
    // missionkill and the coins, as with the pre-bought power car.
    struct Case {
        const char* name;
        bool turbo;
        bool CarMovement::*flag;
        int CarMovement::*counter;
    } cases[] = {
        {"turbo", true, nullptr, &CarMovement::missionboostkill},
        {"monster", false, &CarMovement::missionmonsteron, &CarMovement::missionmonsterkill},
        {"tank", false, &CarMovement::missiontankon, &CarMovement::missiontankkill},
        {"bike", false, &CarMovement::missionbikeon, &CarMovement::missionbikekill},
        {"jet", false, &CarMovement::missionjeton, &CarMovement::missionjetkill},
        {"pre-bought", false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        car->missionkill = car->coinCount = 0;
        car->missionboostkill = car->missionmonsterkill = car->missiontankkill = 0;
        car->missionbikekill = car->missionjetkill = 0;
        car->turboOn = c.turbo;
        car->powerCarOn = !c.turbo;
        // A fresh timer with a limit of 30 keeps the power vehicle in force during the step, and a
        // threshold of 1000 keeps one kill from starting the broadcast.
        car->powerTimeLimit = 30;
        car->powerOnCounter = 0.0f;
        car->liveTelecast = 1000;
        if (c.flag) car->*c.flag = true;
        TrafficCarMovement& t = ahead();
        step();
        EXPECT_FALSE(t.gameObject().activeSelf());
        EXPECT_EQ(car->missionkill, 1);
        EXPECT_EQ(car->coinCount, 1);
        const int others = car->missionboostkill + car->missionmonsterkill + car->missiontankkill +
                           car->missionbikekill + car->missionjetkill;
        // The sum catches a kill that also raises a counter belonging to another vehicle, which
        // the check of the right counter alone would miss.
        EXPECT_EQ(others, c.counter ? 1 : 0);
        if (c.counter) {
            EXPECT_EQ(car->*c.counter, 1);
        }
        if (c.flag) car->*c.flag = false;
        car->turboOn = car->powerCarOn = false;
        // The drive goes back to -20 so that each case meets its car at the same speed.
        holdSpeed(-20.0f);
    }
}

TEST_F(CarSensingTest, PoweredCarDestroysAPoliceCarItMeets) {
    car->turboOn = true;
    PoliceCar& p = police(0, 0.0f, -2.4f, 0.0f);
    step();
    EXPECT_FALSE(p.gameObject().activeSelf());
    EXPECT_EQ(car->missionkill, 1);
}

TEST_F(CarSensingTest, KillReachingTheThresholdStartsTheBroadcastOnce) {
    GameObject& helicopter = engine->createObject("Helicopter");
    helicopter.setActive(false);
    // The null entry checks that an empty place in the list is passed over.
    car->pressHelicopter = {&helicopter, nullptr};
    car->liveTelecast = 2;
    run("call CarMovement.SetMissionKill");
    EXPECT_FALSE(car->liveOn);
    run("call CarMovement.SetMissionKill");
    EXPECT_TRUE(car->liveOn);
    EXPECT_TRUE(helicopter.activeSelf());
    // Hidden by hand, so that a third kill starting the broadcast again would show it and be
    // noticed.
    helicopter.setActive(false);
    run("call CarMovement.SetMissionKill");
    EXPECT_FALSE(helicopter.activeSelf()) << "no restart while the broadcast is on";
    EXPECT_EQ(car->missionkill, 3);
}

TEST_F(CarSensingTest, DestroyMissionIsCheckedOnlyWhileItsTrackerIsActive) {
    GameObject* tracker = car->missionObj[2];
    ASSERT_NE(tracker, nullptr);
    auto* mission = tracker->getComponent<DestroyMission>();
    ASSERT_NE(mission, nullptr);
    tracker->setActive(false);
    car->liveTelecast = 1000;
    // A kill while the tracker is inactive must pass without using the mission, whose set-up has
    // not yet found the car.
    car->SetMissionKill();
    tracker->setActive(true);
    step();  // its set-up finds the car
    mission->SetMission(1, 2, "Destroy 2 vehicles");
    mission->startmission = true;
    car->missionkill = 0;
    car->SetMissionKill();
    ASSERT_NE(mission->progress, nullptr);
    // The kill count was set to 0 after the mission was given, so this one kill reads as 1 of 2.
    EXPECT_EQ(mission->progress->text, "1/2");
}

}  // namespace
}  // namespace varno::test
