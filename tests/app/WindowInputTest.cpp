// A window's input routed with no window: pointer events on the controls drawn, the game's
// touch, keys under and over the overlays, and losing the window.
#include <gtest/gtest.h>

#include <optional>

#include "app/ControlProbe.h"
#include "app/WidgetRect.h"
#include "app/WindowInput.h"
#include "driving/CarMovement.h"
#include "scenes/art/GameLook.h"
#include "support/GameFixture.h"

namespace varno::test {
namespace {

// Feeds made-up pointer, key and pad events to a WindowInput and checks what reaches the game's
// controls, its touch state and the overlays. setUpInput has to come first, because frame() and
// tap() use the input it builds. frame() then paints the game and hands the painted targets to the
// input, so a test runs frames before it taps a control. Events take effect between frames, and
// many checks follow an event directly. The engine and the overlays are shared by the whole test,
// so a loop that builds a new input still has to open its scene again.
class WindowInputTest : public GameFixture {
protected:
    void setUpInput(bool focusPauses) {
        input.emplace(*engine, overlays, KeyBindings{}, focusPauses);
    }
    // A frame as the window runs it: input first, then the frame, then the picture.
    void frame() {
        // Publishes the pointer events received since the last frame as the game's touch, so it
        // has to run before engine->frame reads that touch.
        input->beginFrame();
        overlays.update(*engine, 1.0f / 60.0f);
        engine->frame(1.0f / 60.0f);
        batch.clear();
        painter.paint(*engine, canvas, batch);
        input->drawn(painter.targets(), engine->sceneLoads(), canvas, 720);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    // The pixel at the centre of a control as drawn.
    Vec2 centre(const char* name) {
        // The name must exist in the loaded scene, since the found object is dereferenced at once.
        const auto r = drawnRect(*engine, *engine->find(name), look, 1280, 720);
        EXPECT_TRUE(r) << name << " is not drawn";
        // A value-returning function cannot use ASSERT, so a control that is not drawn is reported
        // and the test goes on with a point outside the window, which presses nothing.
        return r ? Vec2(r->x + r->w / 2, r->y + r->h / 2) : Vec2(-1.0f);
    }
    // Down and up fall on the same pixel with no frame between them. Pointer 0 stands for the
    // mouse, other numbers for fingers.
    void tap(const char* name, int pointer = 0) {
        const Vec2 p = centre(name);
        input->pointer({PointerEvent::Kind::Down, pointer, p});
        input->pointer({PointerEvent::Kind::Up, pointer, p});
    }
    void openDrive() {
        // The time scale is set back to 1 because an earlier pass may have left the game paused at
        // 0.
        run("profile clear\nset @time.scale 1\nscene 1");
        frames(30);
    }
    CarMovement& car() { return find<CarMovement>(); }

    ui::GameLook look;
    // Built from look, which therefore has to be declared above it: members are initialised in the
    // order of declaration.
    ui::WidgetPainter painter{look};
    ui::UiBatch batch;
    ui::Canvas canvas = ui::Canvas::fit(1280, 720);
    ui::Overlays overlays{true};
    // Declared after the overlays, so it is destroyed before them. It is optional because each
    // test chooses focusPauses for itself.
    std::optional<WindowInput> input;
};

TEST_F(WindowInputTest, ThePointerPressesTheControlDrawnUnderIt) {
    for (int pointer : {0, 3}) {
        SCOPED_TRACE(pointer == 0 ? "mouse" : "finger");
        setUpInput(true);
        openDrive();
        // Tapped while the run has not started, so a press that wrongly reached a control could
        // still show in startRun.
        tap("PurchasePanel", pointer);
        EXPECT_FALSE(car().startRun) << "a picture is no control";
        tap("TaptoStart", pointer);
        EXPECT_TRUE(car().startRun);
    }
}

// Window pixels count down from the top and the touch counts up from the bottom: y 700 of 720
// becomes 20. The move to y 690 becomes 30, so the delta is 160 - 100 = 60 across and 30 - 20 = 10
// upwards.
TEST_F(WindowInputTest, TheTouchFollowsThePointerFromTheBottomLeft) {
    setUpInput(true);
    openDrive();
    input->pointer({PointerEvent::Kind::Down, 1, Vec2(100.0f, 700.0f)});
    input->beginFrame();
    EXPECT_EQ(engine->input().touchCount, 1);
    EXPECT_EQ(engine->input().touch.phase, TouchPhase::Began);
    EXPECT_EQ(engine->input().touch.position, Vec2(100.0f, 20.0f));
    input->pointer({PointerEvent::Kind::Move, 1, Vec2(160.0f, 690.0f)});
    // A second beginFrame is needed for the move to show as a phase of its own after Began.
    input->beginFrame();
    EXPECT_EQ(engine->input().touch.phase, TouchPhase::Moved);
    EXPECT_EQ(engine->input().touch.deltaPosition, Vec2(60.0f, 10.0f));
}

TEST_F(WindowInputTest, AServicesPageTakesThePointerAndBackUntilItCloses) {
    setUpInput(true);
    run("profile clear\nscene 0");
    // 240 frames are four seconds of game time, so the menu is up and painted before it is tapped.
    frames(240);
    tap("ShowLeadeboard");
    frame();
    ASSERT_TRUE(overlays.blocking(*engine)) << "the leaderboard page is up";
    EXPECT_EQ(input->key({"Return", true}), KeyRouting::Action::None);
    // The button is still drawn beneath the page, so centre() finds it, but the tap must not get
    // through to it.
    tap("PlayButton");
    EXPECT_FALSE(get("$LoadingScreen.activeInHierarchy") == "true") << "nothing under the page";
    EXPECT_EQ(input->key({"F3", true}), KeyRouting::Action::Stats) << "the host's keys still work";
    input->key({"Escape", true});
    EXPECT_FALSE(overlays.blocking(*engine));
    input->key({"Escape", false});
    // The same key that did nothing under the page now opens the loading screen, which shows that
    // the page alone held it back.
    input->key({"Return", true});
    EXPECT_EQ(get("$LoadingScreen.activeInHierarchy"), "true") << "the menu has the keys back";
}

TEST_F(WindowInputTest, TheGamepadGoesBackOnAServicesPageToo) {
    setUpInput(true);
    run("profile clear\nscene 0");
    frames(240);
    tap("ShowAcheivement");
    frame();
    ASSERT_TRUE(overlays.blocking(*engine));
    // South answers the quit question, but a services page has nothing to confirm and stays open.
    input->pad({PadButton::South, true});
    EXPECT_TRUE(overlays.blocking(*engine)) << "confirm does not close the page";
    input->pad({PadButton::East, true});
    EXPECT_FALSE(overlays.blocking(*engine));
}

TEST_F(WindowInputTest, LosingTheWindowLetsGoAndPausesADriveUnlessScripted) {
    for (bool focusPauses : {true, false}) {
        SCOPED_TRACE(focusPauses ? "played" : "scripted");
        setUpInput(focusPauses);
        openDrive();
        tap("TaptoStart");
        const Vec2 left = centre("OnLeftClick");
        input->pointer({PointerEvent::Kind::Down, 0, left});
        // Looked up in each pass, because openDrive loads the scene again.
        Button& control = *engine->find("OnLeftClick")->getComponent<Button>();
        ASSERT_TRUE(control.pressed());
        input->visible(false);
        EXPECT_FALSE(control.pressed()) << "let go";
        EXPECT_EQ(get("@time.scale"), focusPauses ? "0" : "1");
        // The late release of a pointer that was already let go must leave the control as it is.
        input->pointer({PointerEvent::Kind::Up, 0, left});
        EXPECT_FALSE(control.pressed());
        // Getting the window back does not resume the drive: the pause panel is still up when
        // focusPauses is set.
        input->visible(true);
        EXPECT_EQ(get("$PausePanel.active"), focusPauses ? "true" : "false")
            << "a drive stays paused behind its panel";
    }
}

// The quit question over a drive takes the keys, but not their release: a steering key let go
// under it lets the control go, and its next press is a fresh one.
TEST_F(WindowInputTest, ASteeringKeyLetGoUnderTheQuitQuestionLetsGo) {
    setUpInput(true);
    openDrive();
    tap("TaptoStart");
    frames(30);
    input->key({"Right", true});
    ASSERT_TRUE(car().rightClicked);
    overlays.askQuit();
    ASSERT_TRUE(overlays.blocking(*engine));
    // The question blocks new presses, yet this release has to pass. If it were swallowed, the car
    // would go on steering with no key held.
    input->key({"Right", false});
    EXPECT_FALSE(car().rightClicked) << "the control went up with the key";
    input->key({"Escape", true});
    ASSERT_FALSE(overlays.blocking(*engine)) << "Esc answers no";
    input->key({"Escape", false});
    // Had the release been lost, Right would still be noted as down and this press could pass for
    // a repeat.
    input->key({"Right", true});
    EXPECT_TRUE(car().rightClicked) << "not taken for a key still down";
}

// Likewise a finger lifted under the question lets its control go, without a tap: the lift was
// on the question.
TEST_F(WindowInputTest, AFingerLiftedUnderTheQuitQuestionLetsItsControlGoUntapped) {
    setUpInput(true);
    openDrive();
    tap("TaptoStart");
    frames(30);
    // Measured before the question opens, so down and up hit the same pixel and would make a tap
    // without it.
    const Vec2 right = centre("OnRightClick");
    input->pointer({PointerEvent::Kind::Down, 1, right});
    ASSERT_TRUE(car().rightClicked);
    overlays.askQuit();
    ASSERT_TRUE(overlays.blocking(*engine));
    Button& control = *engine->find("OnRightClick")->getComponent<Button>();
    auto& probe = engine->createObject("Probe").addComponent<ControlProbe>();
    // Added after the press, so the probe counts just the clicks that the release causes.
    control.onClick.push_back({&probe, "Click"});
    input->pointer({PointerEvent::Kind::Up, 1, right});
    EXPECT_FALSE(control.pressed());
    EXPECT_FALSE(car().rightClicked);
    EXPECT_EQ(probe.clicks, 0);
}

// key() returns the action for the host to carry out. The release of F11 must return None, or one
// keystroke would switch the screen twice.
TEST_F(WindowInputTest, TheHostsKeysAreNamedOnlyWhenPressed) {
    setUpInput(true);
    EXPECT_EQ(input->key({"F11", true}), KeyRouting::Action::Fullscreen);
    EXPECT_EQ(input->key({"F11", false}), KeyRouting::Action::None);
    EXPECT_EQ(input->key({"Q", true}), KeyRouting::Action::None);
}

}  // namespace
}  // namespace varno::test
