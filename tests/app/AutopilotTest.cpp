#include "app/Autopilot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "profile/ProfileKeys.h"
#include "scenes/Scenes.h"

namespace varno {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// A first drive lasts about a minute and a half of game time; the results come well within this.
constexpr long kFramesToResults = 12000;

// A fresh install in memory, the game's scenes, and the autopilot playing from the menu on.
struct AutopilotRun {
    explicit AutopilotRun(std::uint32_t seed) {
        log::setQuiet(true);
        EngineServices services;
        services.seed = seed;
        engine = std::make_unique<Engine>(std::move(services));
        registerScenes(*engine);
        pilot = std::make_unique<Autopilot>(*engine, seed);
        engine->loadScene(kMenuScene);
    }
    void frame() {
        pilot->beforeFrame();
        engine->frame(kFrame);
        ++frames;
    }
    // Frames until `done` holds, at most `limit`.
    template <class Done>
    void until(Done done, long limit) {
        while (!done(pilot->tally()) && frames < limit)
            frame();
    }
    int stored(std::string_view key) const { return engine->store().getInt(key); }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<Autopilot> pilot;
    long frames = 0;
};

TEST(AutopilotTest, StartsADriveFromTheMenuDrivesItAndReachesTheResults) {
    AutopilotRun run(1);
    run.until([](const Autopilot::Tally& t) { return t.results >= 1; }, kFramesToResults);
    const Autopilot::Tally t = run.pilot->tally();
    ASSERT_EQ(t.results, 1) << "no results after " << run.frames << " frames";
    EXPECT_EQ(t.drives, 1);
    EXPECT_EQ(t.menus, 1);
    EXPECT_GT(t.laneChanges, 10) << "it should steer around the traffic";
    EXPECT_EQ(run.engine->sceneIndex(), kGameplayScene);
    EXPECT_GT(run.stored(keys::Distance), 1000) << "the results bank the drive's distance";
    EXPECT_LT(run.engine->store().getFloat(keys::petrol), 1.0f) << "the play button drains petrol";
}

}  // namespace
}  // namespace varno
