// What the renderer keeps between frames: when each effect started, and how large it draws.
#include <gtest/gtest.h>

#include "platform/render/ActivationClock.h"
#include "platform/render/RenderScale.h"

namespace varno::render {
namespace {

const auto* const kBlast = reinterpret_cast<const GameObject*>(0x1000);
const auto* const kSpark = reinterpret_cast<const GameObject*>(0x2000);

TEST(ActivationClock, AnEffectAgesFromTheFrameItWasFirstSeen) {
    ActivationClock clock;
    clock.beginFrame(1, 1);
    EXPECT_EQ(clock.age(kBlast, 10.0), 0.0f);
    clock.beginFrame(2, 1);
    EXPECT_FLOAT_EQ(clock.age(kBlast, 10.5), 0.5f);
    EXPECT_EQ(clock.age(kSpark, 10.5), 0.0f) << "each object has its own start";
    clock.beginFrame(2, 1);
    EXPECT_FLOAT_EQ(clock.age(kBlast, 10.5), 0.5f) << "drawing a frame again ages nothing";
}

TEST(ActivationClock, AnEffectSwitchedOffAndOnStartsAgain) {
    ActivationClock clock;
    clock.beginFrame(1, 1);
    clock.age(kBlast, 1.0);
    clock.beginFrame(2, 1);
    clock.beginFrame(3, 1);  // not drawn in frame 2: it was off
    EXPECT_EQ(clock.age(kBlast, 3.0), 0.0f);
    clock.beginFrame(4, 2);  // a new scene forgets every object
    EXPECT_EQ(clock.age(kBlast, 4.0), 0.0f);
}

void frames(RenderScale& scale, std::size_t count, float ms) {
    for (std::size_t i = 0; i < count; ++i)
        scale.record(ms);
}

TEST(RenderScale, SlowFramesShrinkTheSceneAndQuickOnesGrowItBack) {
    RenderScale scale(true);
    frames(scale, RenderScale::kWindow - 1, 30.0f);
    EXPECT_EQ(scale.scale(), 1.0f) << "decides once a window of frames is in";
    frames(scale, 1, 30.0f);
    EXPECT_FLOAT_EQ(scale.scale(), 0.9f);
    frames(scale, RenderScale::kWindow * 10, 30.0f);
    EXPECT_FLOAT_EQ(scale.scale(), RenderScale::kSmallest) << "never below the smallest";
    // Just in time at this size: growing would be too slow, so it stays.
    frames(scale, RenderScale::kWindow, RenderScale::kTargetMs * 0.8f);
    EXPECT_FLOAT_EQ(scale.scale(), RenderScale::kSmallest);
    frames(scale, RenderScale::kWindow * 10, 4.0f);
    EXPECT_FLOAT_EQ(scale.scale(), 1.0f);
}

// A window of fast frames with some slow ones among them, from full size or from 0.9.
struct TailCase {
    const char* what;
    float start;
    float fastMs;
    int slowFrames;
    float slowMs;
    float expected;
};

class RenderScaleTail : public ::testing::TestWithParam<TailCase> {};

TEST_P(RenderScaleTail, TheSlowTailCountsAsWellAsTheMedian) {
    const TailCase& c = GetParam();
    RenderScale scale(true);
    if (c.start < 1.0f) frames(scale, RenderScale::kWindow, 30.0f);
    ASSERT_FLOAT_EQ(scale.scale(), c.start);
    frames(scale, RenderScale::kWindow - static_cast<std::size_t>(c.slowFrames), c.fastMs);
    frames(scale, static_cast<std::size_t>(c.slowFrames), c.slowMs);
    EXPECT_FLOAT_EQ(scale.scale(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderScaleTail,
    ::testing::Values(TailCase{"three late frames in a window shrink", 1.0f, 8.0f, 3, 25.0f, 0.9f},
                      TailCase{"one hitch does not", 1.0f, 8.0f, 1, 40.0f, 1.0f},
                      TailCase{"frames just in time keep the size", 1.0f, 8.0f, 3, 16.0f, 1.0f},
                      TailCase{"a tail that would be late grown keeps it small", 0.9f, 6.0f, 3,
                               15.0f, 0.9f},
                      TailCase{"a tail in time grown lets it grow", 0.9f, 6.0f, 3, 10.0f, 1.0f}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A window of 10 ms frames with a late tail: a step down is due.
void lateTail(RenderScale& scale) {
    frames(scale, RenderScale::kWindow - 3, 10.0f);
    frames(scale, 3, 25.0f);
}

// The window after a step down taken for a late tail at 10 ms a frame: its frames at afterMs, the
// same late tail among them, so a step down kept is followed by the next.
struct AfterStepCase {
    const char* what;
    float afterMs;
    float expected;
};

class RenderScaleAfterStep : public ::testing::TestWithParam<AfterStepCase> {};

TEST_P(RenderScaleAfterStep, AStepDownThatSlowsTheFramesIsTakenBack) {
    const AfterStepCase& c = GetParam();
    RenderScale scale(true);
    lateTail(scale);
    ASSERT_FLOAT_EQ(scale.scale(), 0.9f);
    frames(scale, RenderScale::kWindow - 3, c.afterMs);
    frames(scale, 3, 25.0f);
    EXPECT_FLOAT_EQ(scale.scale(), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderScaleAfterStep,
    ::testing::Values(AfterStepCase{"stretching cost more than it spared", 13.0f, 1.0f},
                      AfterStepCase{"a little slower is the machine's noise", 10.4f, 0.8f},
                      AfterStepCase{"faster frames keep the smaller size", 7.0f, 0.8f}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(RenderScale, AStepTakenBackIsTriedAgainOnlyAfterAHoldThatDoubles) {
    RenderScale scale(true);
    int hold = RenderScale::kFirstHold;
    for (int attempt = 0; attempt < 3; ++attempt, hold *= 2) {
        lateTail(scale);
        ASSERT_FLOAT_EQ(scale.scale(), 0.9f) << "attempt " << attempt;
        frames(scale, RenderScale::kWindow, 13.0f);
        ASSERT_FLOAT_EQ(scale.scale(), 1.0f) << "attempt " << attempt << " taken back";
        for (int i = 0; i < hold - 1; ++i)
            lateTail(scale);
        EXPECT_FLOAT_EQ(scale.scale(), 1.0f)
            << "attempt " << attempt << ": late tails wait out " << hold << " windows";
    }
}

TEST(RenderScale, OffAScaleOfOneWhateverTheFrames) {
    RenderScale scale(false);
    frames(scale, RenderScale::kWindow * 4, 100.0f);
    EXPECT_EQ(scale.scale(), 1.0f);
}

}  // namespace
}  // namespace varno::render
