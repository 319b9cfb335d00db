/*
 * Checks the timed boosts bought before a drive: the turbo, the power vehicles, and both at once.
 * An option is switched on in the car while it still rolls before the start, and the tap on the
 * start puts it into effect. From there the tests step to just before and just after each moment
 * when something should end, reading speeds, effects, models and controls. The steps add up, so
 * changing one wait shifts all the checks after it.
 */
#include <gtest/gtest.h>

#include "driving/DriveFixture.h"

namespace varno {
namespace {

class TimersTest : public test::DriveFixture {
protected:
    // Runs frames until the given seconds of the timer have passed since the start.
    void stepSeconds(float seconds) {
        // Adding half a frame rounds to the nearest whole one; plain truncation could lose a frame
        // when the product falls just under a whole number.
        step(static_cast<int>(seconds * 60.0f + 0.5f), test::kFrame);
    }
    // A missing object counts as inactive.
    bool active(GameObject* object) { return object && object->activeSelf(); }
    void startWith(const char* option, int playerLevel = 0, float duration = 0.1f) {
        openScene();
        engine->store().setInt(keys::Level, playerLevel);
        // Every vehicle gets the same duration, because the player level decides which of them
        // will be used.
        for (std::string_view key : keys::powerDurationKeys)
            engine->store().setFloat(key, duration);
        // Just under a second of rolling leaves the car near -4, far from any boosted speed, so a
        // sudden jump is easy to tell from normal acceleration.
        step(59, test::kFrame);
        runOk(std::string("set CarMovement.") + option + " true\nclick $TaptoStart");
    }
};

TEST_F(TimersTest, ATurboBoughtBeforeTheStartForcesTheTurboSpeedForTenSeconds) {
    startWith("boost");
    EXPECT_TRUE(car().turboOn);
    EXPECT_EQ(car().EnergyCount, 3);
    EXPECT_EQ(get("$EnergyInfo.text"), "DESTROY ALL");
    EXPECT_EQ(get("CarMovement.audio.clip"), "sfx.turbo");
    EXPECT_TRUE(active(car().turboeffect[0]) && active(car().turboeffect[1]));
    step(1, test::kFrame);
    EXPECT_FLOAT_EQ(car().currentSpeed, -32.0f) << "no ramp into the turbo";
    EXPECT_FLOAT_EQ(car().finalSpeed, -32.0f);

    // With the frame above, the waits reach about 7.9, 8.1, 9.9 and 10.1 s, on either side of the
    // 8 s for the effects and the 10 s for the turbo itself.
    stepSeconds(7.9f);
    EXPECT_TRUE(active(car().turboeffect[0]) && active(car().turboeffect[1]));
    stepSeconds(0.2f);
    EXPECT_FALSE(active(car().turboeffect[0]) || active(car().turboeffect[1]))
        << "both effects end after 8 s";
    EXPECT_TRUE(car().turboOn);
    stepSeconds(1.8f);
    EXPECT_TRUE(car().turboOn);
    stepSeconds(0.2f);
    EXPECT_FALSE(car().turboOn) << "the turbo ends after 10 s";
    EXPECT_EQ(car().EnergyCount, 0);
    EXPECT_EQ(get("$EnergyImage.sprite"), "hud.energy0");
    EXPECT_FLOAT_EQ(car().finalSpeed, -17.0f) << "back to the stat speed";
    const float speed = car().currentSpeed;
    step(1, test::kFrame);
    EXPECT_NEAR(car().currentSpeed, speed + car().finalAcc * test::kFrame, 1e-4f)
        << "slowing back at the acceleration";
}

struct PowerCase {
    // The levels in the table sit on both sides of each change: 8 and 9, 13 and 14, 18 and 19.
    int playerLevel;
    int vehicle;
    float duration;
    // Ten seconds plus ten times the duration: 0.1 gives 11, 0.5 gives 15 and 1.0 gives 20.
    int seconds;
};

// The player level picks the vehicle; the stored duration upgrade sets its time.
constexpr PowerCase kPowerCases[] = {
    {0, 0, 0.1f, 11},  {8, 0, 0.5f, 15},  {9, 1, 0.1f, 11},  {13, 1, 0.3f, 13},
    {14, 2, 0.1f, 11}, {18, 2, 1.0f, 20}, {19, 3, 0.1f, 11}, {40, 3, 0.2f, 12},
};

TEST_F(TimersTest, APowerVehicleBoughtBeforeTheStartLastsItsTimeAndHandsBackTheCar) {
    for (const PowerCase& c : kPowerCases) {
        SCOPED_TRACE("player level " + std::to_string(c.playerLevel));
        startWith("powerboost", c.playerLevel, c.duration);
        CarMovement& m = car();
        GameObject* vehicle = m.powerCar[static_cast<std::size_t>(c.vehicle)];
        const bool jet = c.vehicle == 3;
        EXPECT_TRUE(m.powerCarOn);
        EXPECT_EQ(m.powerCarIndex, c.vehicle);
        EXPECT_EQ(m.powerTimeLimit, c.seconds);
        EXPECT_FLOAT_EQ(m.finalSpeed, -22.0f) << "5 faster than the stat speed, at once";
        EXPECT_TRUE(active(vehicle));
        EXPECT_FALSE(active(m.cars[0]));
        EXPECT_TRUE(active(m.turboeffect[0]));
        EXPECT_EQ(active(m.leftrightbutton[0]) || active(m.leftrightbutton[1]), !jet)
            << "only the jet hides the steering";
        EXPECT_FALSE(m.missionmonsteron || m.missiontankon || m.missionbikeon || m.missionjeton);

        // For an 11 s vehicle the waits end at 8.9, 9.1, 10.1 and 11.1 s. They straddle the return
        // of the car at 9 s, then pass the return of the controls at 10 s and the end at 11 s.
        stepSeconds(static_cast<float>(c.seconds) - 2.1f);
        EXPECT_TRUE(active(vehicle));
        stepSeconds(0.2f);
        EXPECT_FALSE(active(vehicle)) << "the car is back 2 s before the end";
        EXPECT_TRUE(active(m.cars[0]));
        EXPECT_FALSE(active(m.turboeffect[0]));
        // After a jet the car is visible again for a second before its controls are.
        EXPECT_EQ(active(m.leftrightbutton[0]), !jet);
        stepSeconds(1.0f);
        EXPECT_TRUE(active(m.leftrightbutton[0]) && active(m.leftrightbutton[1]))
            << "the controls are back 1 s before the end";
        EXPECT_TRUE(m.powerCarOn);
        // The raised speed outlasts the vehicle: the car drives at it for the last two seconds.
        EXPECT_FLOAT_EQ(m.finalSpeed, -22.0f);
        stepSeconds(1.0f);
        EXPECT_FALSE(m.powerCarOn);
        EXPECT_FLOAT_EQ(m.finalSpeed, -17.0f);
    }
}

TEST_F(TimersTest, AJetBoughtBeforeTheStartFliesInTheCentreLane) {
    openScene();
    engine->store().setInt(keys::Level, 19);
    // Starts in the outermost lane, so a target of 0 can only come from the start. It is read
    // without stepping a frame, as the glide itself is not the point here.
    placeCar(2.8f);
    runOk("set CarMovement.powerboost true\nclick $TaptoStart");
    EXPECT_FLOAT_EQ(car().curpos, 0.0f);
}

TEST_F(TimersTest, TurboAndPowerVehicleTogetherKeepTheTurboSpeedUntilBothAreOver) {
    openScene();
    engine->store().setFloat("powercar1", 0.5f);  // 15 s of monster truck
    step(59, test::kFrame);
    runOk("set CarMovement.powerboost true\nset CarMovement.boost true\nclick $TaptoStart");
    step(1, test::kFrame);
    EXPECT_FLOAT_EQ(car().currentSpeed, -32.0f) << "the turbo overrides the power speed";
    // The turbo's ten seconds are over while the vehicle has almost five left. The target is then
    // neither the vehicle's usual -22 nor the stat speed of -17.
    stepSeconds(10.2f);
    EXPECT_FALSE(car().turboOn);
    EXPECT_FLOAT_EQ(car().finalSpeed, -32.0f) << "the power vehicle holds the turbo target";
    EXPECT_TRUE(active(car().turboeffect[0])) << "the speed effect stays with the vehicle";
    // Brings the total to about 15.1 s, just past the vehicle's end, and only now does the target
    // fall back.
    stepSeconds(4.9f);
    EXPECT_FALSE(car().powerCarOn);
    EXPECT_FLOAT_EQ(car().finalSpeed, -17.0f);
}

}  // namespace
}  // namespace varno
