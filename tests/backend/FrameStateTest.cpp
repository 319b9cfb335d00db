// What the renderer keeps between frames: when each effect started, and the sky it eases toward.
#include <gtest/gtest.h>

#include "backend/render/ActivationClock.h"
#include "backend/render/RenderScale.h"
#include "backend/render/SkyLook.h"

namespace varno::render {
namespace {

// No objects live at these addresses. The clock is handed them purely as identities, so it must
// compare the pointers and not follow them.
const auto* const kBlast = reinterpret_cast<const GameObject*>(0x1000);
const auto* const kSpark = reinterpret_cast<const GameObject*>(0x2000);

TEST(ActivationClock, AnEffectAgesFromTheFrameItWasFirstSeen) {
    ActivationClock clock;
    clock.beginFrame(1, 1);
    EXPECT_EQ(clock.age(kBlast, 10.0), 0.0f);
    clock.beginFrame(2, 1);
    EXPECT_FLOAT_EQ(clock.age(kBlast, 10.5), 0.5f);
    EXPECT_EQ(clock.age(kSpark, 10.5), 0.0f) << "each object has its own start";
    // The same frame number comes round again, as when a frame is redrawn; the blast must not look
    // as if it had missed a frame.
    clock.beginFrame(2, 1);
    EXPECT_FLOAT_EQ(clock.age(kBlast, 10.5), 0.5f) << "drawing a frame again ages nothing";
}

TEST(ActivationClock, AnEffectSwitchedOffAndOnStartsAgain) {
    ActivationClock clock;
    clock.beginFrame(1, 1);
    clock.age(kBlast, 1.0);
    // This frame begins and passes without asking for the blast's age. That gap is what restarts
    // it: at 3.0 it is 0 seconds old, not 2.
    clock.beginFrame(2, 1);
    clock.beginFrame(3, 1);  // not drawn in frame 2: it was off
    EXPECT_EQ(clock.age(kBlast, 3.0), 0.0f);
    // The blast was seen in the frame just before, so only the changed second argument can restart
    // it; otherwise its age would be 1.
    clock.beginFrame(4, 2);  // a new scene forgets every object
    EXPECT_EQ(clock.age(kBlast, 4.0), 0.0f);
}

TEST(SkyMood, TheSettingsInViewSetTheSkyAndItEasesBetweenThem) {
    EXPECT_EQ(settingOf("env.desert"), Setting::Desert);
    EXPECT_EQ(settingOf("menu.showroom"), Setting::Showroom);
    EXPECT_EQ(settingOf("road.segment"), Setting::Count);
    SkyMood mood;
    mood.clear();
    mood.vote(Setting::Snow, 1.0f);
    EXPECT_EQ(mood.settle(0.016f).horizon, lookOf(Setting::Snow).horizon) << "a new scene snaps";
    mood.clear();
    mood.vote(Setting::Desert, 1.0f);
    // One step of a tenth of a second must move the sky part of the way, so it matches neither
    // end.
    const Vec3 between = mood.settle(0.1f).horizon;
    EXPECT_NE(between, lookOf(Setting::Snow).horizon);
    EXPECT_NE(between, lookOf(Setting::Desert).horizon);
    // Votes are cleared and cast afresh for each step, as in a run of frames. Two hundred steps of
    // 0.1 make 20 seconds, long enough to come within a thousandth of the desert's horizon.
    for (int i = 0; i < 200; ++i) {
        mood.clear();
        mood.vote(Setting::Desert, 1.0f);
        mood.settle(0.1f);
    }
    EXPECT_NEAR(mood.current().horizon.x, lookOf(Setting::Desert).horizon.x, 1e-3f);
    mood.clear();
    EXPECT_EQ(mood.settle(0.1f).horizon, mood.current().horizon) << "no vote keeps the sky";
}

void frames(RenderScale& scale, std::size_t count, float ms) {
    for (std::size_t i = 0; i < count; ++i)
        scale.record(ms);
}

TEST(RenderScale, SlowFramesShrinkTheSceneAndQuickOnesGrowItBack) {
    RenderScale scale(true);
    // One frame short of a full window leaves the scale alone; the single frame after it completes
    // the window and takes the scale from 1 to 0.9.
    frames(scale, RenderScale::kWindow - 1, 30.0f);
    EXPECT_EQ(scale.scale(), 1.0f) << "decides once a window of frames is in";
    frames(scale, 1, 30.0f);
    EXPECT_FLOAT_EQ(scale.scale(), 0.9f);
    frames(scale, RenderScale::kWindow * 10, 30.0f);
    EXPECT_FLOAT_EQ(scale.scale(), RenderScale::kSmallest) << "never below the smallest";
    // Just in time at this size: growing would be too slow, so it stays.
    frames(scale, RenderScale::kWindow, RenderScale::kTargetMs * 0.8f);
    EXPECT_FLOAT_EQ(scale.scale(), RenderScale::kSmallest);
    // Frames of 4 ms leave ample room to grow, and ten windows are enough to climb from the
    // smallest scale back to 1.
    frames(scale, RenderScale::kWindow * 10, 4.0f);
    EXPECT_FLOAT_EQ(scale.scale(), 1.0f);
}

TEST(RenderScale, OffAScaleOfOneWhateverTheFrames) {
    RenderScale scale(false);
    // Four full windows of very slow frames would shrink the scene if the scaling were on.
    frames(scale, RenderScale::kWindow * 4, 100.0f);
    EXPECT_EQ(scale.scale(), 1.0f);
}

}  // namespace
}  // namespace varno::render
