/*
 * Feeds indices outside their tables to the car's choice of model, energy sprite and power
 * vehicle, and checks that what is shown stays as it was or that the power simply ends. The values
 * arrive by different routes: the stored profile, a console call and a direct write to the car's
 * fields. A valid call or start usually comes first, so that an unchanged result can be told from
 * an empty one.
 */
#include <gtest/gtest.h>

#include "driving/DriveFixture.h"

namespace varno {
namespace {

class IndexRangeTest : public test::DriveFixture {};

// Profile "cars" values that name no car: the car's stats, floor and model are left alone.
constexpr int kBadCars[] = {5, -1, 1000};

TEST_F(IndexRangeTest, AStoredCarOutOfRangeChangesNothingAndNeverCrashes) {
    for (const int bad : kBadCars) {
        SCOPED_TRACE("cars = " + std::to_string(bad));
        // The index is stored before the scene loads, because the car is set up in the scene's
        // first frame.
        openScene(bad);
        EXPECT_FLOAT_EQ(car().finalSpeed, 0.0f);
        EXPECT_EQ(car().Level, 0);
        for (GameObject* model : car().cars)
            EXPECT_FALSE(model->activeSelf());
        // A pre-bought power vehicle hides and later shows the (missing) car model.
        runOk("set CarMovement.powerboost true\nclick $TaptoStart\nstep 720");
        // The 720 frames are meant to outlast the power vehicle's time, so this also covers the
        // switch back to a car model that does not exist.
        EXPECT_FALSE(car().powerCarOn);
        for (GameObject* model : car().cars)
            EXPECT_FALSE(model->activeSelf());
    }
}

TEST_F(IndexRangeTest, AnEnergyCountWithoutASpriteKeepsTheShownSprite) {
    openScene();
    runOk("call CarMovement.EnergyImage 3");
    EXPECT_EQ(get("$EnergyImage.sprite"), "hud.energy3");
    // One past the last sprite, one below the first, and the largest int, where even adding 1 to
    // the index would overflow.
    for (const char* bad : {"4", "-1", "2147483647"}) {
        SCOPED_TRACE(bad);
        runOk(std::string("call CarMovement.EnergyImage ") + bad);
        EXPECT_EQ(get("$EnergyImage.sprite"), "hud.energy3");
        EXPECT_EQ(get("$EnergyInfo.text"), "DESTROY ALL") << "only 1, 2 and 3 have a message";
    }
    // One valid call and three bad ones make four plays.
    EXPECT_EQ(get("$EnergyInfo.Animator.plays"), "4") << "the message animates for every count";
}

TEST_F(IndexRangeTest, APowerVehicleIndexOutOfRangeEndsThePowerWithoutCrashing) {
    startDrive();
    for (const int bad : {4, -1, 99}) {
        SCOPED_TRACE("powerCarIndex = " + std::to_string(bad));
        car().powerCarOn = true;
        car().powerCarIndex = bad;
        car().powerTimeLimit = 1;
        car().powerOnCounter = 0.0f;
        // 70 frames are about 1.17 s, enough to pass the limit of 1 s; the counter is zeroed above
        // so that each case gets its full second.
        step(70, test::kFrame);
        EXPECT_FALSE(car().powerCarOn);
        EXPECT_TRUE(car().cars[0]->activeSelf());
    }
}

TEST_F(IndexRangeTest, TheEnergyMessagesFollowTheCount) {
    openScene();
    const char* const messages[] = {"2 MORE", "1 MORE", "DESTROY ALL"};
    for (int e = 1; e <= 3; ++e) {
        runOk("call CarMovement.EnergyImage " + std::to_string(e));
        EXPECT_EQ(get("$EnergyInfo.text"), messages[e - 1]);
        EXPECT_EQ(get("$EnergyImage.sprite"), "hud.energy" + std::to_string(e));
    }
    EXPECT_EQ(get("CarMovement.audio.plays"), "1") << "only the third plays the turbo sound";
}

}  // namespace
}  // namespace varno
