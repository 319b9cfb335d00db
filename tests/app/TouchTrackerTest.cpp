// The first touch as the game reads it, frame by frame, from presses, drags and releases.
#include <gtest/gtest.h>

#include "app/TouchTracker.h"

namespace varno::input {
namespace {

// Feeds presses, drags and releases to a TouchTracker and calls apply once per frame to see which
// phase lands in the Input. One apply publishes one phase, so a release shows as Ended for a
// single frame and the count falls to 0 on the next.
TEST(TouchTracker, ATouchBeginsMovesOrRestsThenEnds) {
    TouchTracker t;
    Input in;
    t.apply(in);
    EXPECT_EQ(in.touchCount, 0);

    t.down(Vec2(100.0f, 200.0f));
    t.apply(in);
    EXPECT_EQ(in.touchCount, 1);
    EXPECT_EQ(in.touch.phase, TouchPhase::Began);
    EXPECT_EQ(in.touch.deltaPosition, Vec2(0.0f));

    t.apply(in);
    EXPECT_EQ(in.touch.phase, TouchPhase::Stationary);

    t.move(Vec2(110.0f, 195.0f));
    // From (100, 200) to (130, 190) is (30, -10). The last move alone would give (20, -5).
    t.move(Vec2(130.0f, 190.0f));
    t.apply(in);
    EXPECT_EQ(in.touch.phase, TouchPhase::Moved);
    EXPECT_EQ(in.touch.deltaPosition, Vec2(30.0f, -10.0f)) << "the whole frame's movement";
    EXPECT_EQ(in.touch.position, Vec2(130.0f, 190.0f));

    t.up(Vec2(140.0f, 190.0f));
    t.apply(in);
    EXPECT_EQ(in.touchCount, 1);
    EXPECT_EQ(in.touch.phase, TouchPhase::Ended);
    t.apply(in);
    EXPECT_EQ(in.touchCount, 0);
}

TEST(TouchTracker, ATapWithinOneFrameStillBeginsAndEnds) {
    TouchTracker t;
    Input in;
    t.down(Vec2(5.0f));
    t.up(Vec2(5.0f));
    t.apply(in);
    // The release came before the first apply, yet Began is still shown first and Ended waits for
    // the next frame.
    EXPECT_EQ(in.touch.phase, TouchPhase::Began);
    t.apply(in);
    EXPECT_EQ(in.touch.phase, TouchPhase::Ended);
    t.apply(in);
    EXPECT_EQ(in.touchCount, 0);
}

TEST(TouchTracker, MovesAndReleasesWithoutAPressAreIgnored) {
    TouchTracker t;
    Input in;
    t.move(Vec2(50.0f));
    t.up(Vec2(50.0f));
    t.apply(in);
    EXPECT_EQ(in.touchCount, 0);
}

}  // namespace
}  // namespace varno::input
