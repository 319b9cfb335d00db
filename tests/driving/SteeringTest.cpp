/*
 * Checks steering from the press of a control to the lane where the car comes to rest. A press
 * starts a slide, and each sliding frame picks a target lane, curpos, from the car's place and
 * sets clicked while the car is in the first half of the way to the next lane. The release stops
 * the slide, and the click that follows moves the target one lane on if clicked is set. After that
 * the car glides to curpos. Lanes lie 1.4 apart, from -2.8 to 2.8.
 */
#include <gtest/gtest.h>

#include <string>

#include "driving/DriveFixture.h"

namespace varno {
namespace {

constexpr const char* kLeft = "CarMovement.leftrightbutton[0]";
constexpr const char* kRight = "CarMovement.leftrightbutton[1]";
// Frames for a glide to settle: each frame covers 10.4 % of what is left.
constexpr int kSettle = 240;

class SteeringTest : public test::DriveFixture {
protected:
    // Presses a control, holds it for some frames and releases it (release and click come
    // before the next frame, as the console's `up` gives them).
    void hold(const char* control, int frames) {
        runOk(std::string("down ") + control);
        step(frames, test::kFrame);
        runOk(std::string("up ") + control);
    }
    // Reads an animator parameter of the car model through the console, which gives booleans as
    // text.
    bool flag(const char* name) {
        return get(std::string("CarMovement.carChild.Animator.param.") + name) == "true";
    }
};

struct SteerCase {
    const char* what;
    float from;
    const char* control;
    int frames;  // held for this many frames, 5/60 of a unit each
    float lane;  // where the car ends up
};

// Each frame slides 5/60, about 0.083. Six frames left from 0 reach -0.5, still in the first half,
// so the click carries the car on to -1.4. Twelve reach -1.0, where -1.4 is already the target and
// the click adds nothing. Eighteen reach -1.5, just past -1.4, and the click goes on to -2.8. From
// 2.8 one frame reaches 2.717, which still counts as the edge lane, and two reach 2.633.
const SteerCase kSteerCases[] = {
    {"left tap from the centre", 0.0f, kLeft, 3, -1.4f},
    {"right tap from the centre", 0.0f, kRight, 3, 1.4f},
    {"left tap from 1.4", 1.4f, kLeft, 2, 0.0f},
    {"right tap from -1.4", -1.4f, kRight, 2, 0.0f},
    {"one-frame left tap from 2.8 stays above 2.7", 2.8f, kLeft, 1, 2.8f},
    {"two-frame left tap from 2.8 reaches the first half", 2.8f, kLeft, 2, 1.4f},
    {"one-frame right tap from -2.8", -2.8f, kRight, 1, -2.8f},
    {"two-frame right tap from -2.8", -2.8f, kRight, 2, -1.4f},
    {"right tap at the right edge", 2.8f, kRight, 3, 2.8f},
    {"left tap at the left edge", -2.8f, kLeft, 3, -2.8f},
    {"left hold released in the first half past 0", 0.0f, kLeft, 6, -1.4f},
    {"left hold released in the second half", 0.0f, kLeft, 12, -1.4f},
    {"left hold released in the first half past -1.4", 0.0f, kLeft, 18, -2.8f},
    {"right hold released in the second half", 0.0f, kRight, 12, 1.4f},
    {"right hold released in the first half past 1.4", 0.0f, kRight, 18, 2.8f},
    {"right hold to the edge", 0.0f, kRight, 60, 2.8f},
    {"left hold to the edge", 0.0f, kLeft, 60, -2.8f},
};

TEST_F(SteeringTest, TapsAndHoldsEndInTheLaneThePlayerExpects) {
    for (const SteerCase& c : kSteerCases) {
        SCOPED_TRACE(c.what);
        startDrive();
        placeCar(c.from);
        hold(c.control, c.frames);
        // The target is final as soon as the control is released; the car itself needs the frames
        // below to arrive.
        EXPECT_NEAR(car().curpos, c.lane, 1e-4f);
        step(kSettle, test::kFrame);
        EXPECT_NEAR(carX(), c.lane, 1e-3f);
        EXPECT_FLOAT_EQ(car().gameObject().position().z, -5.0f);
    }
}

TEST_F(SteeringTest, AHoldSlidesFiveUnitsASecondAndTiltsTheCar) {
    startDrive();
    runOk(std::string("down ") + kLeft);
    EXPECT_TRUE(flag("leftlong"));
    EXPECT_TRUE(car().longpress);
    EXPECT_FALSE(car().click);
    step(6, test::kFrame);
    // Six frames of 5/60 make 0.5.
    EXPECT_NEAR(carX(), -0.5f, 1e-4f);
    runOk(std::string("up ") + kLeft);
    EXPECT_FALSE(flag("leftlong"));
    EXPECT_FLOAT_EQ(car().moveSpeed, 0.0f);
    EXPECT_TRUE(car().click);
    step(1, test::kFrame);
    // From -0.5 there is 0.9 left to the target at -1.4, and 10.4 % of it is 0.0936, so the car
    // stands at about -0.594.
    EXPECT_NEAR(carX(), -0.5f + (-1.4f + 0.5f) * 0.104f, 1e-4f) << "10.4 % of the way each frame";
}

TEST_F(SteeringTest, AtTheEdgeTheSlideStopsWhileTheControlIsStillHeld) {
    startDrive();
    runOk(std::string("down ") + kRight);
    // An unchecked slide would cover 5 units in these frames. The 35th frame is the first past
    // 2.9, at about 2.917, and ends it.
    step(60, test::kFrame);
    EXPECT_GT(carX(), 2.9f);
    EXPECT_LT(carX(), 3.0f) << "it stopped on the frame that passed 2.9";
    EXPECT_FALSE(car().longpress);
    EXPECT_FALSE(flag("rightlong"));
    EXPECT_FLOAT_EQ(car().moveSpeed, 5.0f) << "untouched until the release";
    EXPECT_FALSE(car().click);
    const float x = carX();
    step(30, test::kFrame);
    EXPECT_FLOAT_EQ(carX(), x) << "nothing moves until the release";
}

TEST_F(SteeringTest, APressOfOneControlIsIgnoredWhileTheOtherIsHeldButItsReleaseCounts) {
    startDrive();
    runOk(std::string("down ") + kRight);
    // Three frames bring the car to 0.25, in the first half past 0, so clicked is set and the
    // target is still the centre lane. That is why releasing the other control can move the target
    // to -1.4.
    step(3, test::kFrame);
    runOk(std::string("down ") + kLeft);
    EXPECT_FLOAT_EQ(car().moveSpeed, 5.0f);
    EXPECT_FALSE(car().leftClicked);
    EXPECT_EQ(car().countController, 1) << "the ignored press is not counted";
    EXPECT_TRUE(car().clicked);
    runOk(std::string("up ") + kLeft);
    EXPECT_FLOAT_EQ(car().moveSpeed, 0.0f);
    EXPECT_FALSE(car().longpress);
    EXPECT_TRUE(car().click);
    EXPECT_FLOAT_EQ(car().curpos, -1.4f) << "its click moved the target one lane left";
    EXPECT_TRUE(car().rightClicked) << "the right control is still held";
}

TEST_F(SteeringTest, APressReleasedBeforeTheNextFrameMovesNothing) {
    startDrive();
    // Leaves clicked set on purpose: without that leftover, the click below would move nothing
    // even if the press failed to clear it.
    hold(kRight, 3);
    step(kSettle, test::kFrame);
    ASSERT_NEAR(carX(), 1.4f, 1e-3f);
    ASSERT_TRUE(car().clicked) << "left over from the last slide";
    // Press, release and click all come without a frame between them, so no slide runs that could
    // set clicked again.
    runOk(std::string("click ") + kLeft);
    EXPECT_FLOAT_EQ(car().curpos, 1.4f) << "the press cleared the flag before the click";
    step(kSettle, test::kFrame);
    EXPECT_NEAR(carX(), 1.4f, 1e-3f);
}

struct ClickCase {
    const char* op;
    float curpos;
    float after;
};

// A click moves one lane on only from a lane that has a further lane.
constexpr ClickCase kClicks[] = {
    {"OnLeftClick", -2.8f, -2.8f},  {"OnLeftClick", -1.4f, -2.8f}, {"OnLeftClick", 0.0f, -1.4f},
    {"OnLeftClick", 2.8f, 1.4f},    {"OnRightClick", 2.8f, 2.8f},  {"OnRightClick", 1.4f, 2.8f},
    {"OnRightClick", -2.8f, -1.4f}, {"OnRightClick", 0.0f, 1.4f},
};

TEST_F(SteeringTest, AClickMovesTheTargetOnlyWhereAFurtherLaneExists) {
    startDrive();
    for (const ClickCase& c : kClicks) {
        SCOPED_TRACE(std::string(c.op) + " at " + std::to_string(c.curpos));
        car().curpos = c.curpos;
        car().clicked = true;
        runOk(std::string("call CarMovement.") + c.op);
        EXPECT_NEAR(car().curpos, c.after, 1e-5f);
        // The first call may have moved the target, so it is put back before the same click is
        // tried with the flag off.
        car().curpos = c.curpos;
        car().clicked = false;
        runOk(std::string("call CarMovement.") + c.op);
        EXPECT_FLOAT_EQ(car().curpos, c.curpos) << "no click without the first half";
    }
}

TEST_F(SteeringTest, ExactlyTwoPointOnePicksNoLane) {
    startDrive();
    // 2.1 is the midpoint between the lanes at 1.4 and 2.8, and belongs to neither half.
    placeCar(2.1f);
    car().curpos = 1.4f;
    car().longpress = true;  // a slide that does not move: the bucket alone decides
    step(1, test::kFrame);
    EXPECT_FLOAT_EQ(car().curpos, 1.4f);
    EXPECT_FALSE(car().clicked);
}

TEST_F(SteeringTest, TheControlImagesFadeAfterFourPressesAndKeepWorking) {
    startDrive();
    // Held by reference, so every pass of the loop reads the current colour of the same two
    // images.
    const Image& left = *car().controller[0]->image;
    const Image& right = *car().controller[1]->image;
    for (int press = 1; press <= 6; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        // The presses alternate between the controls, yet both share one count and both images
        // fade together on the fourth press.
        hold(press % 2 ? kLeft : kRight, 2);
        EXPECT_EQ(car().countController, press < 5 ? press : 5) << "stops counting at 5";
        const float alpha = press < 4 ? 1.0f : 0.0f;
        EXPECT_FLOAT_EQ(left.color.w, alpha);
        EXPECT_FLOAT_EQ(right.color.w, alpha);
    }
    EXPECT_TRUE(car().click) << "the faded controls still steer";
}

}  // namespace
}  // namespace varno
