#include "app/Autopilot.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <string_view>

#include "driving/CarMovement.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "profile/FirstVisit.h"
#include "profile/ProfileKeys.h"
#include "scenes/Scenes.h"

namespace varno {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The UTC clock is the machine's unless set: runs that are compared start at the same moment.
constexpr double kStartEpoch = 3.0e8;
// A first drive lasts about a minute and a half of game time; the results come well within this.
constexpr long kFramesToResults = 12000;
// Through the menu, the start and a quarter of a minute of driving.
constexpr long kFramesCompared = 1500;

// A fresh install in memory, the game's scenes, and the autopilot playing from the menu on. A
// fingerprint folds in the player's car's place every frame of a drive.
struct AutopilotRun {
    explicit AutopilotRun(std::uint32_t seed) {
        log::setQuiet(true);
        EngineServices services;
        services.seed = seed;
        engine = std::make_unique<Engine>(std::move(services));
        engine->clock().set(kStartEpoch);
        registerScenes(*engine);
        pilot = std::make_unique<Autopilot>(*engine, seed);
    }
    void frame() {
        pilot->beforeFrame();
        engine->frame(kFrame);
        ++frames;
        if (const GameObject* car = engine->findWithTag("mycar"))
            fingerprint =
                (fingerprint ^ std::bit_cast<std::uint32_t>(car->position().x)) * 0x100000001b3ull;
    }
    // Frames until `done` holds, at most `limit` frames in all.
    template <class Done>
    void until(Done done, long limit) {
        while (!done(pilot->tally()) && frames < limit)
            frame();
    }
    void play(long n) {
        until([](const Autopilot::Tally&) { return false; }, frames + n);
    }
    int stored(std::string_view key) const { return engine->store().getInt(key); }
    CarMovement* car() const { return engine->findObjectOfType<CarMovement>(); }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<Autopilot> pilot;
    long frames = 0;
    std::uint64_t fingerprint = 0xcbf29ce484222325ull;
};

bool reachedResults(const Autopilot::Tally& t) {
    return t.results >= 1;
}

TEST(AutopilotTest, StartsADriveFromTheMenuDrivesItAndReachesTheResults) {
    AutopilotRun run(1);
    run.engine->loadScene(kMenuScene);
    run.until(reachedResults, kFramesToResults);
    const Autopilot::Tally t = run.pilot->tally();
    ASSERT_EQ(t.results, 1) << "no results after " << run.frames << " frames";
    EXPECT_EQ(t.drives, 1);
    EXPECT_EQ(t.menus, 1);
    EXPECT_GT(t.laneChanges, 10) << "it should steer around the traffic";
    EXPECT_EQ(run.engine->sceneIndex(), kGameplayScene);
    EXPECT_GT(run.stored(keys::Distance), 1000) << "the results bank the drive's distance";
    EXPECT_LT(run.engine->store().getFloat(keys::petrol), 1.0f) << "the play button drains petrol";
}

TEST(AutopilotTest, TheSameSeedPlaysTheSameGameAndAnotherSeedAnotherOne) {
    AutopilotRun first(7), second(7), other(8);
    for (AutopilotRun* run : {&first, &second, &other}) {
        run->engine->loadScene(kMenuScene);
        run->play(kFramesCompared);
    }
    ASSERT_GE(first.pilot->tally().drives, 1) << "the drive should be under way";
    EXPECT_EQ(first.fingerprint, second.fingerprint) << "the car took another way";
    EXPECT_EQ(first.pilot->tally().laneChanges, second.pilot->tally().laneChanges);
    EXPECT_EQ(first.car()->coinCount, second.car()->coinCount);
    EXPECT_EQ(first.car()->missionDistance, second.car()->missionDistance);
    EXPECT_NE(first.fingerprint, other.fingerprint) << "another seed should meet other traffic";
}

// The countdown is cut short whenever the car drives, so that each stretch of the drive ends at
// once: whatever the drive chose at its stops, it reaches the results and then plays again, by
// the replay or from the menu.
TEST(AutopilotTest, AfterTheResultsItPlaysAgain) {
    AutopilotRun run(3);
    run.engine->loadScene(kMenuScene);
    while (run.pilot->tally().drives < 2 && run.frames < kFramesToResults) {
        run.frame();
        CarMovement* car = run.car();
        if (car && car->startRun && car->timeGO > 0.5f) car->timeGO = 0.5f;
    }
    const Autopilot::Tally t = run.pilot->tally();
    EXPECT_EQ(t.results, 1);
    EXPECT_EQ(t.drives, 2) << "no second drive after " << run.frames << " frames";
    EXPECT_EQ(run.engine->sceneIndex(), kGameplayScene);
}

// With the tank empty the play button opens the shop's petrol page; a video buys a drive.
TEST(AutopilotTest, WithAnEmptyTankItWatchesAVideoForPetrolAndDrives) {
    AutopilotRun run(1);
    ProfileStore& store = run.engine->store();
    writeFirstVisitDefaults(store);
    store.setFloat(keys::petrol, 0.0f);
    store.setInt(keys::Petrolstatus, 0);
    store.setInt(keys::PetrolTime, static_cast<int>(kStartEpoch) + 1000);  // no refill soon
    run.engine->loadScene(kMenuScene);
    run.until([](const Autopilot::Tally& t) { return t.drives >= 1; }, kFramesToResults);
    EXPECT_EQ(run.pilot->tally().drives, 1) << "no drive after " << run.frames << " frames";
    EXPECT_LT(store.getFloat(keys::petrol), 0.2f) << "the video's petrol went into the drive";
    EXPECT_EQ(run.engine->sceneIndex(), kGameplayScene);
}

TEST(AutopilotTest, WithNoSceneLoadedItWaits) {
    AutopilotRun run(1);
    run.play(30);
    const Autopilot::Tally t = run.pilot->tally();
    EXPECT_EQ(t.drives + t.results + t.menus + t.laneChanges, 0);
    EXPECT_EQ(run.engine->sceneIndex(), -1);
}

}  // namespace
}  // namespace varno
