// The UTC clock in epoch seconds since 2016-06-28: whole seconds, set, moved and advanced by the
// frames' real time.
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>

#include "platform/Engine.h"

namespace varno {
namespace {

// Reads the clock against the system time, then sets it by hand to check how it is cut to whole
// seconds and how frames advance it. A test builds its own clock or engine, so no setting carries
// over.
TEST(ClockTest, StartsAtTheMachinesTimeInEpochSeconds) {
    const double unix =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    UtcClock clock;
    EXPECT_NEAR(clock.now(), unix - 1467072000.0, 5.0);
}

TEST(ClockTest, WholeSecondsAreCutTowardZeroAndKeptInRange) {
    UtcClock clock;
    const std::vector<std::pair<double, int>> cases = {
        {1000.9, 1000}, {-1.5, -1}, {0.0, 0}, {1e12, INT_MAX}, {-1e12, INT_MIN}};
    for (const auto& [epoch, seconds] : cases) {
        clock.set(epoch);
        EXPECT_EQ(clock.nowSeconds(), seconds) << epoch;
    }
}

TEST(ClockTest, FramesMoveItByTheirRealTimeWhateverTheTimeScale) {
    Engine engine;
    engine.clock().set(100.0);
    engine.time().timeScale = 0.0f;
    // Four frames of 0.5 s add 2 s to the 100 set above. Game time stands still at scale zero, so
    // a clock fed by scaled time would still read 100.
    for (int i = 0; i < 4; ++i)
        engine.frame(0.5f);
    EXPECT_EQ(engine.clock().nowSeconds(), 102);
}

}  // namespace
}  // namespace varno
