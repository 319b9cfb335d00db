// The sky of each environment set, and how the renderer eases between the sets in view.
#include <gtest/gtest.h>

#include "scenes/art/SkyLooks.h"

namespace varno::art {
namespace {

// Each frame runs clear, then the votes, then settle with the frame's time; a look is voted for by
// its Setting as an int.
TEST(SkyMood, TheSettingsInViewSetTheSkyAndItEasesBetweenThem) {
    EXPECT_EQ(settingOf("env.desert"), Setting::Desert);
    EXPECT_EQ(settingOf("menu.showroom"), Setting::Showroom);
    EXPECT_EQ(settingOf("road.segment"), Setting::Count);
    render::SkyMood mood(skyLooks());
    mood.clear();
    mood.vote(static_cast<int>(Setting::Snow), 1.0f);
    EXPECT_EQ(mood.settle(0.016f).horizon, lookOf(Setting::Snow).horizon) << "a new scene snaps";
    mood.clear();
    mood.vote(static_cast<int>(Setting::Desert), 1.0f);
    // One step of 0.1 seconds has to land strictly between the two looks, neither staying put nor
    // jumping.
    const Vec3 between = mood.settle(0.1f).horizon;
    EXPECT_NE(between, lookOf(Setting::Snow).horizon);
    EXPECT_NE(between, lookOf(Setting::Desert).horizon);
    // 200 steps of 0.1 make 20 seconds of easing. The vote is cast again each time because clear
    // drops it.
    for (int i = 0; i < 200; ++i) {
        mood.clear();
        mood.vote(static_cast<int>(Setting::Desert), 1.0f);
        mood.settle(0.1f);
    }
    EXPECT_NEAR(mood.current().horizon.x, lookOf(Setting::Desert).horizon.x, 1e-3f);
    mood.clear();
    EXPECT_EQ(mood.settle(0.1f).horizon, mood.current().horizon) << "no vote keeps the sky";
}

TEST(SkyMood, AVoteForNoLookIsIgnored) {
    render::SkyMood mood(skyLooks());
    // Count is one past the last look. With every vote refused, a new mood shows Country, its
    // starting look.
    for (int look : {-1, static_cast<int>(Setting::Count), 1000}) {
        mood.clear();
        mood.vote(look, 1.0f);
        EXPECT_EQ(mood.settle(0.1f).horizon, lookOf(Setting::Country).horizon) << look;
    }
}

}  // namespace
}  // namespace varno::art
