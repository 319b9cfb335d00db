/*
 * Checks what stops and restarts time around a drive: the pause panel, the game going to the
 * background and coming back, and the ways out to a replay or the menu. The tests press the real
 * controls through the console and read the engine's time scale, where 0 is frozen and 1 is full
 * speed. Loading a scene leaves that scale alone, so the controls that leave a paused drive have
 * to restore it.
 */
#include <gtest/gtest.h>

#include <string>

#include "driving/DriveEndFixture.h"

namespace varno {
namespace {

class PauseTest : public test::DriveEndFixture {
protected:
    std::string timeScale() { return get("@time.scale"); }
};

TEST_F(PauseTest, ThePauseControlFreezesTheDriveAndResumeGoesOn) {
    startDrive();
    runOk("click $Pause");
    EXPECT_EQ(timeScale(), "0");
    EXPECT_TRUE(shown("PausePanel"));
    // Read after the pause, so the 60 frames that follow must leave exactly this value.
    const float timeLeft = car().timeGO;
    step(60, test::kFrame);
    EXPECT_FLOAT_EQ(car().timeGO, timeLeft) << "no time passes while paused";
    runOk("click $Resume");
    EXPECT_EQ(timeScale(), "1");
    EXPECT_FALSE(shown("PausePanel"));
    step(60, test::kFrame);
    EXPECT_LT(car().timeGO, timeLeft);
}

// Where the game is when it goes to the background: a drive in progress or not.
enum class Moment { Waiting, Driving, Offer, Results };

// The two flags are kept apart because pausing on the way out and staying paused on return are
// separate decisions.
struct NotificationCase {
    const char* name;
    Moment moment;
    bool pausedInBackground;  // the notification pauses the drive
    bool pausedOnReturn;      // the pause panel is still up when the game comes back
};

const NotificationCase kNotifications[] = {
    {"before the start", Moment::Waiting, false, false},
    {"during a drive", Moment::Driving, true, true},
    {"on the continue offer", Moment::Offer, false, false},
    {"on the results", Moment::Results, false, false},
};

TEST_F(PauseTest, GoingToTheBackgroundPausesOnlyADriveInProgress) {
    for (const NotificationCase& c : kNotifications) {
        SCOPED_TRACE(c.name);
        openWith({});
        // The moments build on each other: Results goes through the start, the stop with its
        // offer, and then the refusal of that offer.
        if (c.moment != Moment::Waiting) runOk("click $TaptoStart");
        if (c.moment == Moment::Offer || c.moment == Moment::Results) stopAt(100);
        if (c.moment == Moment::Results) runOk("click $no_continue");
        runOk("pause true");
        EXPECT_EQ(timeScale(), c.pausedInBackground ? "0" : "1");
        EXPECT_EQ(shown("PausePanel"), c.pausedInBackground);
        runOk("pause false");
        EXPECT_EQ(timeScale(), c.pausedOnReturn ? "0" : "1");
        EXPECT_EQ(shown("PausePanel"), c.pausedOnReturn);
        // The driving case ends frozen; without this the next case would load its scene with time
        // still at 0.
        runOk("set @time.scale 1");
    }
}

TEST_F(PauseTest, ComingBackOutsideADriveClearsAPauseLeftFromIt) {
    openWith({});
    // The tap to start has not happened, so this pause belongs to no drive and the return from the
    // background clears it.
    runOk("click $Pause");
    ASSERT_EQ(timeScale(), "0");
    runOk("pause true\npause false");
    EXPECT_EQ(timeScale(), "1");
    EXPECT_FALSE(shown("PausePanel"));
}

TEST_F(PauseTest, ReplayStartsAFreshDriveAtFullSpeedFromTheResultsAndThePausePanel) {
    for (const char* route : {"results", "pause panel"}) {
        SCOPED_TRACE(route);
        openWith({});
        runOk("click $TaptoStart");
        if (std::string(route) == "results") {
            // The drive is already started, so stopAt skips its own tap and only ends the drive.
            stopAt(100);
            runOk("click $no_continue\nclick $RestartGame");
        } else {
            runOk("click $Pause\nclick $RestartGame2");
        }
        step(1, test::kFrame);
        // The index was 1 before the replay as well, so the proof of a fresh scene is the car that
        // has not started and the tap control showing again.
        EXPECT_EQ(get("@scene.index"), "1");
        EXPECT_EQ(timeScale(), "1") << "the new drive is not frozen";
        EXPECT_FALSE(car().startRun) << "a fresh car waits for the tap";
        EXPECT_TRUE(shown("TaptoStart"));
        EXPECT_FALSE(shown("ResultsPanel") || shown("PausePanel"));
    }
}

TEST_F(PauseTest, TheReplayOperationItselfLeavesTheTimeScale) {
    openWith({});
    // Calls the operation without its button: it reloads the scene but leaves time frozen, so the
    // return to 1 seen through the buttons does not come from RestartGame.
    runOk("set @time.scale 0\ncall CarMovement.RestartGame\nstep");
    EXPECT_EQ(get("@scene.index"), "1");
    EXPECT_EQ(timeScale(), "0");
}

TEST_F(PauseTest, TheHomeControlsLoadTheMenu) {
    for (const char* control : {"HomeButton", "HomeButton2"}) {
        SCOPED_TRACE(control);
        openWith({});
        runOk("click $TaptoStart");
        if (std::string(control) == "HomeButton") {
            stopAt(100);
            runOk("click $no_continue");
        } else {
            // This route reaches the home control with the time scale at 0, so the check for 1
            // below shows that it was restored.
            runOk("click $Pause");
        }
        runOk(std::string("click $") + control + "\nstep");
        EXPECT_EQ(get("@scene.index"), "0");
        EXPECT_EQ(timeScale(), "1") << "the menu runs at full speed";
    }
    // Back is called directly here, from a scene where no drive has started.
    openWith({});
    runOk("call CarMovement.Back\nstep");
    EXPECT_EQ(get("@scene.index"), "0");
}

}  // namespace
}  // namespace varno
