// Keys and the gamepad through the one key routing, on the real scenes: the console's `key`
// goes the same way as the window's keys.
#include <gtest/gtest.h>

#include <string>

#include "app/KeyRouting.h"
#include "driving/CarMovement.h"
#include "menu/MenuFixture.h"

namespace varno::test {
namespace {

class KeyRoutingTest : public MenuFixture {
protected:
    // A drive under way: the car waits, the tap starts it, a second of driving.
    void startDrive() {
        runOk("profile clear\nscene 1\nstep 30\nkey Return\nstep 60");
        ASSERT_TRUE(car().startRun);
    }
    // The menu once the garage's splash is gone (nothing can be pressed under it).
    void openGarage() {
        openReturningMenu();
        runOk("until $GarageSplash.activeInHierarchy == false 300");
    }
    CarMovement& car() { return find<CarMovement>(); }
    float distance() { return car().missionDistance; }
    // Where the car heads after a steering source is held for a while and let go.
    float laneAfter(const std::string& holdLines, const std::string& releaseLines) {
        startDrive();
        runOk(holdLines + "\nstep 20\n" + releaseLines + "\nstep 60");
        return car().curpos;
    }
};

TEST_F(KeyRoutingTest, EscapeOrPPausesADriveAndOnThePausePanelResumesTheSameDrive) {
    for (const char* key : {"Escape", "P", "escape"}) {
        SCOPED_TRACE(key);
        startDrive();
        const int loads = engine->sceneLoads();
        runOk(std::string("key ") + key);
        EXPECT_EQ(get("@time.scale"), "0");
        EXPECT_TRUE(active("PausePanel"));
        const float paused = distance();
        runOk("step 30");
        EXPECT_FLOAT_EQ(distance(), paused) << "nothing moves while paused";

        runOk(std::string("key ") + key);
        EXPECT_EQ(get("@time.scale"), "1");
        EXPECT_FALSE(active("PausePanel"));
        runOk("step 30");
        EXPECT_GT(distance(), paused) << "the same drive goes on";
        EXPECT_TRUE(car().startRun);
        EXPECT_EQ(engine->sceneLoads(), loads) << "resuming never restarts the drive";
    }
}

TEST_F(KeyRoutingTest, SteeringKeysWorkTheSteeringControlsAsAHeldFingerDoes) {
    struct Case {
        const char* key;
        const char* control;
    };
    const Case cases[] = {{"Left", "OnLeftClick"},
                          {"A", "OnLeftClick"},
                          {"Right", "OnRightClick"},
                          {"D", "OnRightClick"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string key = c.key;
        const float byKey = laneAfter("key " + key + " down", "key " + key + " up");
        const std::string control = std::string("$") + c.control;
        const float byFinger = laneAfter("down " + control, "up " + control);
        EXPECT_NE(byKey, 0.0f) << "the car changed lane";
        EXPECT_FLOAT_EQ(byKey, byFinger);
    }
}

TEST_F(KeyRoutingTest, ConfirmKeysTapTheStartOfADriveAndThePlayControlOfTheMenu) {
    for (const char* key : {"Return", "Space"}) {
        SCOPED_TRACE(key);
        runOk("profile clear\nscene 1\nstep 30");
        ASSERT_FALSE(car().startRun);
        runOk(std::string("key ") + key);
        EXPECT_TRUE(car().startRun);
        EXPECT_FALSE(active("TaptoStart"));

        openGarage();
        runOk(std::string("key ") + key);
        EXPECT_TRUE(active("LoadingScreen")) << "the play control started a drive";
    }
}

// Each menu panel that covers the garage closes with Esc, the topmost one first.
TEST_F(KeyRoutingTest, EscapeClosesTheTopmostMenuPanel) {
    struct Case {
        const char* name;
        const char* open;
        const char* panel;
    };
    const Case cases[] = {
        {"shop", "click $coinsButton", "ShopRoot"},
        {"wheel", "click $SpinnerButton", "SpinnerPanel"},
        {"power garage", "click $PowerButton", "DurationPanel"},
        {"levels", "click $PlayerLevel", "LevelPanel"},
        {"level-up popup", "set $LevelUpPopup.active true", "LevelUpPopup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openGarage();
        runOk(c.open);
        ASSERT_TRUE(active(c.panel));
        runOk("key Escape");
        EXPECT_FALSE(active(c.panel));
        EXPECT_FALSE(active("LoadingScreen")) << "closing never starts a drive";
        EXPECT_EQ(get("@scene.index"), "0");
    }
    // The wheel opened over the power garage: the first Esc closes both, as the back control does.
    openGarage();
    runOk("click $PowerButton\nclick $SpinnerButton\nkey Escape");
    EXPECT_FALSE(active("SpinnerPanel"));
    EXPECT_FALSE(active("DurationPanel"));
    runOk("key Return");
    EXPECT_TRUE(active("LoadingScreen")) << "back in the showcase, confirm plays again";
}

TEST_F(KeyRoutingTest, KeysReachNothingUnderTheGaragesSplash) {
    openReturningMenu();
    ASSERT_TRUE(active("GarageSplash"));
    runOk("key Return\nclick $coinsButton\nkey Escape");
    EXPECT_FALSE(active("LoadingScreen")) << "no drive started behind the splash";
    EXPECT_TRUE(active("ShopRoot")) << "nor was the shop closed";
}

// The results cover the pause control: Esc there pauses nothing.
TEST_F(KeyRoutingTest, EscapeOnTheResultsLeavesThemAsTheyAre) {
    startDrive();
    runOk("until CarMovement.startRun == false 20000\nclick $no_continue\nkey Escape");
    EXPECT_TRUE(active("ResultsPanel"));
    EXPECT_FALSE(active("PausePanel"));
    EXPECT_EQ(get("@time.scale"), "1");
}

TEST_F(KeyRoutingTest, EscapeWithNothingToCloseDoesNothing) {
    openGarage();
    runOk("key Escape\nkey P");
    EXPECT_FALSE(active("LoadingScreen"));
    EXPECT_EQ(get("@scene.index"), "0");
    EXPECT_EQ(engine->sceneLoads(), 1);
}

TEST_F(KeyRoutingTest, BadKeyLinesAreRefusedWithTheirReason) {
    struct Case {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {"key Nope", "line 1: unknown key 'Nope'"},
        {"key", "line 1: usage: key NAME [down|up]"},
        {"key Escape sideways", "line 1: usage: key NAME [down|up]"},
        {"key Escape down up", "line 1: usage: key NAME [down|up]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        run(c.line);
        EXPECT_EQ(lastResult, 2);
        EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
    }
    // Keys bound to nothing, and a release with no press, are fine and do nothing.
    startDrive();
    runOk("key Q\nkey F11\nkey \"Left Shift\"\nkey Escape up\nkey Left up");
    EXPECT_EQ(get("@time.scale"), "1");
}

TEST_F(KeyRoutingTest, ASteeringControlHeldAcrossASceneLoadIsLetGoWithoutACall) {
    startDrive();
    runOk("key Left down\nscene 1\nstep");
    const float lane = car().curpos;
    runOk("key Left up");
    EXPECT_FALSE(car().click) << "the fresh scene's control got no click";
    EXPECT_FALSE(engine->find("OnLeftClick")->getComponent<Button>()->pressed());
    runOk("step 30");
    EXPECT_FLOAT_EQ(car().curpos, lane);
    // The next hold works the fresh scene's control.
    runOk("key Left down\nstep 20\nkey Left up");
    EXPECT_TRUE(car().click);
}

// Several sources hold one side: the control goes up only when the last one lets go.
TEST_F(KeyRoutingTest, KeysDPadAndStickCountAsSourcesOfOneHold) {
    startDrive();
    KeyRouting& keys = this->keys();
    Button& left = *engine->find("OnLeftClick")->getComponent<Button>();
    keys.key(*engine, KeyEvent{"Left", true});
    keys.pad(*engine, PadEvent{PadButton::DpadLeft, true});
    keys.stick(*engine, StickEvent{-0.9f});
    keys.key(*engine, KeyEvent{"Left", true});  // a key already down is no new source
    keys.key(*engine, KeyEvent{"Left", false});
    keys.pad(*engine, PadEvent{PadButton::DpadLeft, false});
    EXPECT_TRUE(left.pressed()) << "the stick still holds it";
    keys.stick(*engine, StickEvent{-0.2f});  // back inside the dead zone
    EXPECT_FALSE(left.pressed());
    keys.stick(*engine, StickEvent{0.9f});
    EXPECT_TRUE(engine->find("OnRightClick")->getComponent<Button>()->pressed());
}

// A hold that found no control to press, the pause panel over them, presses one as soon as the
// drive goes on: a phone kept tilted, or a key kept down, steers without being let go first.
TEST_F(KeyRoutingTest, ASideHeldWhilePausedSteersOnceTheDriveGoesOn) {
    using Hold = void (*)(KeyRouting&, Engine&, bool);
    struct Case {
        const char* source;
        Hold hold;
    };
    const Case cases[] = {
        {"key",
         [](KeyRouting& k, Engine& e, bool down) {
             k.key(e, KeyEvent{"Right", down});
         }},
        {"d-pad",
         [](KeyRouting& k, Engine& e, bool down) {
             k.pad(e, PadEvent{PadButton::DpadRight, down});
         }},
        {"stick",
         [](KeyRouting& k, Engine& e, bool down) { k.stick(e, StickEvent{down ? 0.9f : 0.0f}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        startDrive();
        runOk("key Escape");
        c.hold(keys(), *engine, true);
        runOk("step 5");
        EXPECT_FALSE(car().rightClicked) << "nothing to press under the pause panel";
        runOk("key Escape\nstep");
        EXPECT_TRUE(car().rightClicked) << "the held side steers";
        c.hold(keys(), *engine, false);
        EXPECT_FALSE(car().rightClicked);
        runOk("step 5");
        EXPECT_FALSE(car().rightClicked) << "let go, nothing presses it again";
    }
}

TEST_F(KeyRoutingTest, GamepadButtonsConfirmAndGoBack) {
    runOk("profile clear\nscene 1\nstep 30");
    KeyRouting& keys = this->keys();
    keys.pad(*engine, PadEvent{PadButton::South, true});
    EXPECT_TRUE(car().startRun);
    keys.pad(*engine, PadEvent{PadButton::Start, true});
    EXPECT_EQ(get("@time.scale"), "0");
    keys.pad(*engine, PadEvent{PadButton::East, true});
    EXPECT_EQ(get("@time.scale"), "1");
}

TEST(KeyBindingsTest, TheSettingsDecideWhichKeysDoWhat) {
    KeyBindings bindings;
    bindings.left = {"J"};
    bindings.pause = {"Backspace"};
    const KeyRouting keys(bindings);
    EXPECT_EQ(keys.actionOf("j"), KeyRouting::Action::SteerLeft);
    EXPECT_EQ(keys.actionOf("Left"), KeyRouting::Action::None) << "no longer bound";
    EXPECT_EQ(keys.actionOf("Backspace"), KeyRouting::Action::Back);
    EXPECT_EQ(keys.actionOf("Escape"), KeyRouting::Action::None);
    EXPECT_EQ(keys.actionOf("D"), KeyRouting::Action::SteerRight) << "the default stays";
    EXPECT_EQ(keys.actionOf("F11"), KeyRouting::Action::Fullscreen);
    EXPECT_EQ(keys.actionOf("F3"), KeyRouting::Action::Stats);
}

}  // namespace
}  // namespace varno::test
