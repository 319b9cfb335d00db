/*
 * Runs the real player car, its HUD and the mission trackers together in the gameplay scene. A
 * drive starts from a cleared profile with one stored mission number; console lines then move the
 * car or its counters until the tracker completes. The tests read the outcome from the store and
 * from the tracker's objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "driving/CarMovement.h"
#include "missions/missionchecker.h"
#include "profile/ProfileKeys.h"
#include "scenes/gameplay/GameplayParts.h"
#include "scenes/gameplay/MissionParts.h"
#include "support/GameFixture.h"

namespace varno {
namespace {

// The real car and its HUD with the missions: the car feeds the trackers as in a drive.
void buildCarWithMissions(Engine& e) {
    CarMovement& car = buildPlayerCar(e);
    buildHud(e, car);
    buildMissionTrackers(e);
}

class MissionDriveTest : public test::GameFixture {
protected:
    MissionDriveTest() { engine->registerScene(kGameplayScene, buildCarWithMissions); }

    void drive(int mission) {
        // The number is stored after the clear, which would wipe it, and before the load, since
        // the trackers are configured from it in the first frames.
        run("profile clear");
        engine->store().setInt(keys::MissionCount, mission);
        load(kGameplayScene);
        step(2);
    }
    int missionCount() { return engine->store().getInt(keys::MissionCount); }
};

TEST_F(MissionDriveTest, TheCarHoldsTheTrackers) {
    drive(1);
    const CarMovement& car = find<CarMovement>();
    // Compares the whole lists, so the car must hold the same trackers in the same order as the
    // checker.
    EXPECT_EQ(car.missionObj, find<missionchecker>().missionType);
    EXPECT_EQ(find<missionchecker>().car, &car);
    for (GameObject* tracker : car.missionObj)
        ASSERT_NE(tracker, nullptr);
}

struct DriveCase {
    int mission;
    const char* tracker;
    const char* play;  // console lines that feed the mission through the car
};

TEST_F(MissionDriveTest, EachKindCompletesThroughTheCar) {
    // Missions 1 and 4 really drive; 2 and 3 work through the car's counter methods. The extra
    // step after 1500 metres gives the distance tracker a frame in which to see the counter.
    const DriveCase cases[] = {
        {1, "CheckpointMission",
         "call CarMovement.TaptoStart\nuntil CarMovement.missioncheckpointCount >= 1 5000 0.02"},
        {2, "CoinsMission", "set CarMovement.coinCount 7\ncall CarMovement.SetCoinText"},
        {3, "DestroyMission",
         "call CarMovement.SetMissionKill\ncall CarMovement.SetMissionKill\n"
         "call CarMovement.SetMissionKill"},
        {4, "DistanceMission",
         "call CarMovement.TaptoStart\nuntil CarMovement.missionDistance >= 1500 5000 0.02\nstep"},
    };
    for (const DriveCase& c : cases) {
        SCOPED_TRACE(c.mission);
        drive(c.mission);
        run(c.play);
        ASSERT_EQ(lastResult, 0) << err.str();
        EXPECT_EQ(missionCount(), c.mission + 1);
        EXPECT_EQ(engine->store().getInt(keys::NewMission), 1);
        EXPECT_EQ(get(std::string(c.tracker) + ".success.active"), "true");
        // 70 frames are about 1.17 seconds, past the one second for which a completed panel stays.
        run("step 70 0.0166667");
        EXPECT_EQ(get(std::string(c.tracker) + ".gameObject.active"), "false");
    }
}

}  // namespace
}  // namespace varno
