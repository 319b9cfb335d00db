/*
 * Plays drives through the scene and compares what the player sees with the car's own state: the
 * new-best mark and the distance units on the results, and the speed text on the HUD. Elements are
 * looked up by name, so a renamed object breaks these tests. The last test needs no scene and
 * calls the speed conversion directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "driving/DriveEndFixture.h"
#include "driving/DriveReadouts.h"

namespace varno {
namespace {

using test::kFrame;

class ReadoutsTest : public test::DriveEndFixture {
protected:
    // A drive started with this best stored, ended at this distance and declined.
    void endDrive(int storedBest, float meters) {
        // Written on every call, so a best left by an earlier case cannot decide the next one.
        engine->store().setInt(keys::Best, storedBest);
        openWith({});
        stopAt(meters);
        runOk("click $no_continue");
        step(1, kFrame);
    }
};

struct BestCase {
    const char* name;
    int storedBest;
    float meters;
    bool newBest;
};

TEST_F(ReadoutsTest, TheResultsSayNewBestOnlyWhenTheDriveWentFurther) {
    // The comparison is strict: 2500 against a stored 2500 is no new best, and neither is 0
    // against 0.
    const BestCase cases[] = {
        {"beaten", 500, 2500, true},     {"first drive", 0, 120, true},
        {"equalled", 2500, 2500, false}, {"short of it", 4000, 2500, false},
        {"no distance", 0, 0, false},
    };
    for (const BestCase& c : cases) {
        SCOPED_TRACE(c.name);
        endDrive(c.storedBest, c.meters);
        // Stops here if the results never opened, since the hidden mark expected in three cases
        // would then pass for the wrong reason.
        ASSERT_TRUE(shown("ResultsPanel"));
        EXPECT_EQ(shown("NewBest"), c.newBest);
        EXPECT_EQ(get("$ResultBestUnit.text"), "m");
        EXPECT_EQ(get("$ResultDistanceUnit.text"), "m");
    }
}

TEST_F(ReadoutsTest, NewBestWaitsForTheResults) {
    engine->store().setInt(keys::Best, 0);
    openWith({});
    runOk("click $TaptoStart");
    step(120, kFrame);
    // With a stored best of 0 the drive is already ahead of it, so only the wait for the end can
    // keep the mark hidden.
    EXPECT_GT(car().missionDistance, 0);
    EXPECT_FALSE(shown("NewBest")) << "not before the drive has ended";
}

TEST_F(ReadoutsTest, TheHudShowsTheSpeedInKilometresPerHour) {
    openWith({});
    EXPECT_EQ(get("$SpeedText.text"),
              std::to_string(DriveReadouts::kilometresPerHour(car().currentSpeed)) + " km/h")
        << "the speed of the car waiting for the start";
    runOk("click $TaptoStart");
    step(60, kFrame);
    const long shownSpeed = DriveReadouts::kilometresPerHour(car().currentSpeed);
    // Rules out a match on "0 km/h" from a car that never moved.
    EXPECT_GT(shownSpeed, 0);
    EXPECT_EQ(get("$SpeedText.text"), std::to_string(shownSpeed) + " km/h");
}

TEST(DriveReadouts, SpeedIsNineKilometresPerHourPerWorldUnitEitherWay) {
    EXPECT_EQ(DriveReadouts::kilometresPerHour(0.0f), 0);
    // The car drives at negative speeds, so the sign is dropped: -16 x 9 gives 144. A crawl of
    // -0.05 gives 0.45 and reads as 0.
    EXPECT_EQ(DriveReadouts::kilometresPerHour(-16.0f), 144);
    EXPECT_EQ(DriveReadouts::kilometresPerHour(20.0f), 180);
    EXPECT_EQ(DriveReadouts::kilometresPerHour(-0.05f), 0);
}

}  // namespace
}  // namespace varno
