/*
 * Checks the clock of a drive: how it runs down, what a checkpoint adds and how the car comes to
 * rest once it is empty. Tests set timeGO or dist just short of or past a limit and run the frame
 * that reacts to it, since driving there would take thousands of frames. Running out of time only
 * sets the target speed to 0; the drive ends when the coasting car stops, and a checkpoint reached
 * before that revives it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "driving/DriveFixture.h"

namespace varno {
namespace {

class CountdownTest : public test::DriveFixture {
protected:
    // Puts the car just past the end of a section and runs the frame that counts the checkpoint;
    // returns the time it granted.
    float passCheckpoint() {
        const float before = car().timeGO;
        car().dist = 1000.5f;
        step(1, test::kFrame);
        // The clock also runs during the checkpoint's frame, so that frame is taken off first: 25
        // s becomes 25 - 1/60 + 20, and the result is 20.
        return car().timeGO - (before - test::kFrame);
    }
};

TEST_F(CountdownTest, TheCountdownRunsFromTwentyFiveAndShowsWholeSeconds) {
    startDrive();
    step(60, test::kFrame);
    EXPECT_NEAR(car().timeGO, 24.0f, 1e-3f);
    EXPECT_EQ(get("$TimeText.text"), "24\"");
    EXPECT_NEAR(car().TimeSlider->value(), 24.0f, 1e-3f);
    step(29, test::kFrame);
    EXPECT_EQ(get("$TimeText.text"), "24\"") << "23.52 s rounds up";
    step(2, test::kFrame);
    EXPECT_EQ(get("$TimeText.text"), "23\"") << "23.48 s rounds down";
}

TEST_F(CountdownTest, AtExpiryTheTimeIsClampedAndTheCarCoasts) {
    startDrive();
    // Less than one frame of 1/60 s, so without the clamp the time would drop below 0.
    car().timeGO = 0.01f;
    step(1, test::kFrame);
    EXPECT_FLOAT_EQ(car().timeGO, 0.0f);
    EXPECT_FLOAT_EQ(car().finalSpeed, 0.0f);
    EXPECT_TRUE(car().startRun) << "the car coasts; the drive goes on until it stops";
    const float speed = car().currentSpeed;
    step(1, test::kFrame);
    EXPECT_GT(car().currentSpeed, speed) << "slowing toward 0 at the acceleration";
}

struct FloorCase {
    int car;
    std::vector<float> grants;
};

// Each checkpoint grants 5 s less than the one before, never less than the car's floor.
const FloorCase kFloors[] = {
    {0, {20, 15, 10, 5, 4, 4}},
    {3, {20, 15, 10, 7, 7}},
    {4, {20, 15, 10, 8, 8}},
};

TEST_F(CountdownTest, CheckpointsGrantFiveSecondsLessEachTimeDownToTheCarsFloor) {
    for (const FloorCase& c : kFloors) {
        SCOPED_TRACE("car " + std::to_string(c.car));
        startDrive(c.car);
        int count = 0;
        for (const float grant : c.grants) {
            EXPECT_NEAR(passCheckpoint(), grant, 1e-3f) << "checkpoint " << count + 1;
            // The count goes up here, after the message above has used it, and both the car's
            // counter and limitTime must follow in the same frame.
            EXPECT_EQ(car().missioncheckpointCount, ++count);
            EXPECT_FLOAT_EQ(car().limitTime, grant);
        }
    }
}

TEST_F(CountdownTest, ACheckpointAddsTheGrantToTheTimeLeftAndRefillsTheBar) {
    startDrive();
    car().timeGO = 3.0f;
    passCheckpoint();
    const float expected = 3.0f - test::kFrame + 20.0f;
    EXPECT_NEAR(car().timeGO, expected, 1e-4f);
    // The bar's maximum is raised to the new total, about 22.98 s, so the bar is full again
    // although the time is under 25.
    EXPECT_FLOAT_EQ(car().TimeSlider->maxValue(), car().timeGO);
    EXPECT_FLOAT_EQ(car().TimeSlider->value(), car().timeGO);
    EXPECT_EQ(get("$CheckpointBanner.Animator.state"), "checkpointanim");
    EXPECT_EQ(get("CarMovement.audio.clip"), "sfx.checkpoint");
    EXPECT_LT(car().dist, 1.0f) << "the section restarts from 0, the overshoot dropped";
}

TEST_F(CountdownTest, ExactlyOneThousandMetersIsNotYetACheckpoint) {
    startDrive();
    car().dist = 1000.0f;
    step(1, test::kFrame);
    EXPECT_EQ(car().missioncheckpointCount, 0);
    EXPECT_GT(car().dist, 1000.0f) << "the frame's meters come after the test";
    // What the first frame added beyond 1000. The second frame counts the checkpoint and starts
    // again from 0, so dist holds only its own meters, nearly the same amount at a nearly equal
    // speed.
    const float meters = car().dist - 1000.0f;
    step(1, test::kFrame);
    EXPECT_EQ(car().missioncheckpointCount, 1);
    EXPECT_NEAR(car().dist, meters, 0.05f) << "only the new frame's meters count";
}

TEST_F(CountdownTest, ACheckpointReachedWhileCoastingRestoresTheSpeedAndTheDriveGoesOn) {
    startDrive();
    car().timeGO = 0.01f;
    // The time runs out in the first of these frames; the rest show the car still coasting, not
    // yet stopped.
    step(20, test::kFrame);
    ASSERT_FLOAT_EQ(car().finalSpeed, 0.0f);
    car().dist = 1000.5f;
    step(1, test::kFrame);
    EXPECT_FLOAT_EQ(car().finalSpeed, -17.0f);
    // Exactly the grant: an empty clock loses nothing in this frame, unlike the running one in
    // passCheckpoint.
    EXPECT_FLOAT_EQ(car().timeGO, 20.0f);
    EXPECT_TRUE(car().startRun);
}

TEST_F(CountdownTest, TheCarStopsAfterExpiryAndTheTimersStillRunInThatFrame) {
    startDrive();
    car().timeGO = 0.01f;
    car().powerCarOn = true;  // a power vehicle in force stays in force while stopped
    // The loop below adds at most 600 / 60 = 10 to the power timer, so the limit of 11 cannot be
    // reached before the car stops.
    car().powerTimeLimit = 11;
    float counterBefore = 0.0f;
    for (int i = 0; i < 600 && car().startRun; ++i) {
        // Kept from before each frame, so after the loop it holds the timer as it stood just
        // before the stopping frame.
        counterBefore = car().powerOnCounter;
        step(1, test::kFrame);
    }
    ASSERT_FALSE(car().startRun) << "the coasting car never stopped";
    EXPECT_LT(std::abs(car().currentSpeed), 0.01f);
    const float counter = car().powerOnCounter;
    EXPECT_NEAR(counter, counterBefore + test::kFrame, 1e-5f)
        << "the power timer ran in the stopping frame too";
    // Taken once the car has stopped; a further second of frames must change none of them.
    const float time = car().timeGO, meters = car().dist;
    step(60, test::kFrame);
    EXPECT_FLOAT_EQ(car().powerOnCounter, counter) << "stopped: the timers stand still";
    EXPECT_FLOAT_EQ(car().timeGO, time);
    EXPECT_FLOAT_EQ(car().dist, meters);
}

}  // namespace
}  // namespace varno
