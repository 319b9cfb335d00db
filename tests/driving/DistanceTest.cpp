/*
 * Runs the car at a fixed speed for a counted number of frames and checks the meter totals, their
 * whole-number mission copies and the checkpoint count. The fixture loads the real scene, and
 * driveAt restores the speed before each frame, so the expected meters follow from frames alone:
 * 60 frames at -20 make 50 m.
 */
#include <gtest/gtest.h>

#include "driving/DriveFixture.h"

namespace varno {
namespace {

class DistanceTest : public test::DriveFixture {};

TEST_F(DistanceTest, AtMinusTwentyTheCounterGainsFiftyMetersASecond) {
    startDrive();
    driveAt(-20.0f, 60);
    EXPECT_NEAR(car().dist, 50.0f, 0.01f);
    EXPECT_NEAR(car().mainDist, 50.0f, 0.01f);
    EXPECT_EQ(car().missionDistance, static_cast<int>(car().mainDist));
    EXPECT_EQ(get("$DistText.text"), "50 meters");
    EXPECT_FLOAT_EQ(car().distSlider->value(), 50.0f);
}

TEST_F(DistanceTest, AtMinusTwentyACheckpointComesEveryTwentySeconds) {
    startDrive();
    // 1195 frames make about 995.8 m, just short of the 1000 m checkpoint; the next 10 frames
    // bring the drive to about 1004.2 m.
    driveAt(-20.0f, 20 * 60 - 5);
    EXPECT_EQ(car().missioncheckpointCount, 0);
    driveAt(-20.0f, 10);
    EXPECT_EQ(car().missioncheckpointCount, 1);
    EXPECT_NEAR(car().mainDist, 1000.0f + 5 * 50.0f / 60.0f, 0.1f)
        << "the whole drive keeps its meters";
}

// The edges differ: 0.6 already counts for the side while 0.7 no longer counts for the centre, so
// a car at 0.65 adds its 50 m to two bands.
struct BandCase {
    float x;
    bool left, centre, right;
};

// The bands overlap between 0.6 and 0.7 on each side.
constexpr BandCase kBands[] = {
    {0.0f, false, true, false},  {0.65f, false, true, true}, {-0.65f, true, true, false},
    {0.6f, false, true, true},   {-0.6f, true, true, false}, {0.7f, false, false, true},
    {-0.7f, true, false, false}, {1.4f, false, false, true}, {-2.8f, true, false, false},
    {0.59f, false, true, false},
};

TEST_F(DistanceTest, EachBandCountsTheMetersDrivenInIt) {
    for (const BandCase& c : kBands) {
        SCOPED_TRACE("x = " + std::to_string(c.x));
        // Loading the scene again sets the band counters back to zero for each case.
        startDrive();
        placeCar(c.x);
        driveAt(-20.0f, 60);
        EXPECT_NEAR(car().leftdist, c.left ? 50.0f : 0.0f, 0.01f);
        EXPECT_NEAR(car().centerdist, c.centre ? 50.0f : 0.0f, 0.01f);
        EXPECT_NEAR(car().rightdist, c.right ? 50.0f : 0.0f, 0.01f);
        EXPECT_EQ(car().missionLeftDistance, static_cast<int>(car().leftdist));
        EXPECT_EQ(car().missionCenterDistance, static_cast<int>(car().centerdist));
        EXPECT_EQ(car().missionRightDistance, static_cast<int>(car().rightdist));
    }
}

TEST_F(DistanceTest, BeforeTheStartNoBandCounts) {
    openScene();
    // After a start this position would count in both the centre and the right band.
    placeCar(0.65f);
    driveAt(-20.0f, 60);
    EXPECT_FLOAT_EQ(car().centerdist + car().rightdist + car().leftdist, 0.0f);
}

}  // namespace
}  // namespace varno
