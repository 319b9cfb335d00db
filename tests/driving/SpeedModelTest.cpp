/*
 * Checks how a car gets its speeds from the stored stats and how its speed then changes from frame
 * to frame, along with the state that set-up leaves behind. Forward speeds are negative
 * throughout, so a faster car has the smaller number. Tests write currentSpeed or finalSpeed
 * directly after opening the scene and then step whole frames, which makes the expected change the
 * acceleration times the frame time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "driving/DriveFixture.h"
#include "world/sidepropsmove.h"

namespace varno {
namespace {

class SpeedModelTest : public test::DriveFixture {};

// Expected results of set-up for one car. The speeds are negative because the car drives toward
// negative values, while acceleration and resistance are positive amounts.
struct StatsCase {
    int car;
    float finalSpeed, finalAcc, finalResist, finalTurbo;
    int level;  // the time floor
};

// The first-visit stats of each car.
constexpr StatsCase kFirstVisitStats[] = {
    {0, -17, 4, 5, -32, 4},  // Dodge: (2 + 1 + 2) / 2 = 2.5, cut to 2, plus 2
    {1, -18, 5, 6, -32, 5},  // Mustang: 3.5 cut to 3, plus 2
    {2, -20, 5, 7, -33, 7},  // Camaro: 5, plus 2
    {3, -22, 7, 5, -36, 7},  // Lamb: 8.5 cut to 8, minus 1
    {4, -22, 7, 5, -36, 8},  // Buggati: same stats as the Lamb, no offset
};

TEST_F(SpeedModelTest, SetUpComputesTheSpeedsAndTheTimeFloorFromTheStoredStats) {
    for (const StatsCase& c : kFirstVisitStats) {
        SCOPED_TRACE("car " + std::to_string(c.car));
        openScene(c.car);
        EXPECT_FLOAT_EQ(car().finalSpeed, c.finalSpeed);
        EXPECT_FLOAT_EQ(car().finalAcc, c.finalAcc);
        EXPECT_FLOAT_EQ(car().finalResist, c.finalResist);
        EXPECT_FLOAT_EQ(car().finalTurbo, c.finalTurbo);
        EXPECT_EQ(car().Level, c.level);
        // Exactly one of the five models is active, so a model left on from another car would be
        // caught as well.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(car().cars[static_cast<std::size_t>(i)]->activeSelf(), i == c.car)
                << "car model " << i;
    }
}

TEST_F(SpeedModelTest, SetUpMakesTheEffectPoolsAndTheDrivesCounters) {
    openScene();
    for (const auto* pool : {&car().sparkList, &car().coinEffectList, &car().energyEffectList}) {
        // An assertion rather than an expectation, because an empty pool would let the loop below
        // pass without looking at a single copy.
        ASSERT_EQ(pool->size(), 10u);
        for (GameObject* copy : *pool)
            EXPECT_FALSE(copy->activeSelf());
    }
    // Checked as a range, 5 to 9, and not as one fixed value.
    EXPECT_GE(car().liveTelecast, 5);
    EXPECT_LT(car().liveTelecast, 10);
    EXPECT_EQ(engine->qualityLevel, 4);
    EXPECT_FLOAT_EQ(car().timeGO, 25.0f);
    EXPECT_FLOAT_EQ(car().limitTime, 25.0f);
    EXPECT_EQ(car().myAudio, car().gameObject().getComponent<AudioSource>());
}

TEST_F(SpeedModelTest, BeforeTheStartTheCarRollsButNoTimeOrDistanceIsCounted) {
    openScene();
    // Two seconds at 4 per second bring a car from rest to about -8; the bound of -7.5 leaves a
    // little room.
    step(120, test::kFrame);
    EXPECT_LT(car().currentSpeed, -7.5f) << "the car accelerates at 4 per second";
    EXPECT_FLOAT_EQ(sidepropsmove::speed, car().currentSpeed) << "the world scrolls with the car";
    EXPECT_FLOAT_EQ(car().timeGO, 25.0f);
    EXPECT_FLOAT_EQ(car().dist, 0.0f);
    EXPECT_FLOAT_EQ(car().mainDist, 0.0f);
    EXPECT_FALSE(car().startRun);
}

TEST_F(SpeedModelTest, TheSpeedApproachesItsTargetAtTheAccelerationAndStaysWithinOneStep) {
    openScene();
    // Starting from exactly 0 removes any speed gained while the scene opened.
    car().currentSpeed = 0.0f;
    step(60, test::kFrame);
    EXPECT_NEAR(car().currentSpeed, -4.0f, 1e-3f) << "one second at 4 per second";
    // Reaching -17 takes about 4.25 s from rest, so ten further seconds are ample. After that the
    // speed may hop around the target by up to one step, 4 / 60 or about 0.067.
    step(600, test::kFrame);
    const float oneStep = test::kFrame * car().finalAcc;
    EXPECT_LE(std::fabs(car().currentSpeed - car().finalSpeed), oneStep)
        << "no clamp at the target, but never more than a step from it";
    car().currentSpeed = -25.0f;  // faster than the target: slows toward it
    step(1, test::kFrame);
    EXPECT_NEAR(car().currentSpeed, -25.0f + oneStep, 1e-4f);
}

TEST_F(SpeedModelTest, TheEngineSoundFollowsTheSpeedRatio) {
    openScene();
    car().currentSpeed = -8.5f;
    step(1, test::kFrame);
    // -8.5 / -17 is 0.5, less 0.2 gives a pitch of 0.3. The frame also changes the speed, so the
    // ratio has to use the value from before it.
    const float ratioBefore = -8.5f / car().finalSpeed - 0.2f;
    EXPECT_NEAR(car().myAudio->pitch, ratioBefore, 1e-5f) << "pitch taken before the approach";
    // The ratio would divide by zero here, so this case needs its own answer instead of an
    // infinite pitch.
    car().finalSpeed = 0.0f;
    car().currentSpeed = -3.0f;
    step(1, test::kFrame);
    EXPECT_FLOAT_EQ(car().myAudio->pitch, 0.0f) << "no target speed, no pitch";
}

TEST_F(SpeedModelTest, SetmissionvalueClearsTheCountersButNotTheCentreDistance) {
    openScene();
    CarMovement& c = car();
    for (int* counter :
         {&c.missioncheckpointCount, &c.missionDistance, &c.missionLeftDistance,
          &c.missionRightDistance, &c.missionkill, &c.missionboostkill, &c.missionmonsterkill,
          &c.missiontankkill, &c.missionbikekill, &c.missionjetkill, &c.missionCenterDistance})
        *counter = 7;
    runOk("call CarMovement.Setmissionvalue");
    // Each counter was 7, so a single one left uncleared would show up in the sum as 7.
    EXPECT_EQ(c.missioncheckpointCount + c.missionDistance + c.missionLeftDistance +
                  c.missionRightDistance + c.missionkill + c.missionboostkill +
                  c.missionmonsterkill + c.missiontankkill + c.missionbikekill + c.missionjetkill,
              0);
    EXPECT_EQ(c.missionCenterDistance, 7);
}

}  // namespace
}  // namespace varno
