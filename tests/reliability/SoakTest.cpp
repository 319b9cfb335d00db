// The autopilot plays on and on, headless: no crash, no pool that grows, no position that is not
// finite, no heap growth once the game has warmed up, and at every results the coins banked are
// the drive's coins and bonuses. VARNO_SOAK_FRAMES sets the length: 36,000 frames (ten minutes
// of game time) by default, 216,000 for an hour (tools/soak).
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/Autopilot.h"
#include "app/GameSetup.h"
#include "platform/Log.h"
#include "platform/ProfileTestFiles.h"
#include "platform/SqliteStore.h"
#include "profile/ProfileKeys.h"
#include "reliability/ChildProcess.h"
#include "reliability/SoakWatch.h"
#include "scenes/Scenes.h"

namespace varno::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kStartEpoch = 3.0e8;
constexpr long kShortSoakFrames = 36000;
// Room for the allocator's own bookkeeping between two equal moments of the game.
constexpr std::size_t kHeapSlack = 64 * 1024;
// The game's debug log is emptied as often as a console user would read it.
constexpr long kLogReadEvery = 600;

long soakFrames() {
    const char* text = std::getenv("VARNO_SOAK_FRAMES");
    return text && *text ? std::strtol(text, nullptr, 10) : kShortSoakFrames;
}

CommandLine headless(const std::string& profile) {
    CommandLine cli;
    cli.headless = true;
    cli.profile = profile;
    return cli;
}

void report(const SoakFigures& f) {
    std::cout << "[ soak     ] " << f.frames << " frames (" << f.frames * kFrame / 60.0f
              << " min of game time), " << f.results << " results; coins from the road "
              << f.driveCoins << ", bonuses " << f.bonuses << ", banked " << f.banked << "; heap "
              << f.heapAfterWarmUp << " bytes after the warm-up, at most " << f.heapLargest
              << " later; objects";
    for (const auto& [scene, count] : f.objects)
        std::cout << " scene " << scene << ": " << count;
    std::cout << "\n";
}

TEST(Soak, TheAutopilotPlaysOnWithoutAFault) {
    log::setQuiet(true);
    TempDir dir;
    const CommandLine cli = headless(dir.file("profile.db"));
    auto engine = makeGameEngine(cli, Settings{});
    engine->clock().set(kStartEpoch);
    Autopilot pilot(*engine, cli.seed);
    SoakWatch watch(*engine);
    engine->loadScene(kMenuScene);
    const long frames = soakFrames();
    for (long f = 0; f < frames; ++f) {
        watch.beforeFrame();
        pilot.beforeFrame();
        engine->frame(kFrame);
        watch.afterFrame();
        if (f % kLogReadEvery == 0) log::takeRecent();
    }
    const SoakFigures& figures = watch.figures();
    report(figures);
    for (const std::string& fault : watch.faults())
        ADD_FAILURE() << fault;
    EXPECT_GE(figures.results, 1) << "the autopilot reached no results";
    EXPECT_EQ(figures.banked, figures.driveCoins + figures.bonuses);
    if (figures.results > SoakWatch::kWarmUpResults) {
        EXPECT_LE(figures.heapLargest, figures.heapAfterWarmUp + kHeapSlack)
            << "the heap grew after the warm-up";
    }
    EXPECT_TRUE(engine->store().writable());
    log::setQuiet(false);
}

// The same through the program's own command line, as a soak run outside the tests starts it.
TEST(Soak, TheAutopilotProgramRunsItsFramesAndBanksItsDrives) {
    TempDir dir;
    const ChildRun run =
        runChild({VARNO_EXE, "--headless", "--autopilot", "--frames", "12000", "--profile",
                  dir.file("profile.db"), "--settings", dir.file("settings.json")},
                 "");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    log::setQuiet(true);
    log::takeRecent();
    auto store = openProfileStore(dir.file("profile.db"));
    EXPECT_TRUE(log::takeRecent().empty()) << "the profile did not open cleanly";
    EXPECT_GT(store->getInt(keys::Distance), 0) << "no drive reached its results";
    log::setQuiet(false);
}

}  // namespace
}  // namespace varno::test
