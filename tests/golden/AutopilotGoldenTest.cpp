// The autopilot plays a seeded game headless, as `varno --headless --autopilot --seed S` does
// (with the UTC clock fixed, which the program takes from the machine): menu, drives, continues,
// results, and again. At every checkpoint the Profile, the places of the things on the road and
// the counters are hashed and compared with the values stored in
// tests/golden/autopilot-LIBRARY.txt, so that any drift in the game's behaviour between two
// commits fails here, with the first checkpoint and part that moved.
//
// Floats are hashed bit for bit rather than rounded: a game that drifts by one bit soon takes
// another lane or meets another car, so rounding would hide little and blur where the drift
// began. The price is that another standard library may play another game: each keeps its own
// stored values (see standardLibrary()), and a build with none skips the comparison.
#include <gtest/gtest.h>

#include <memory>

#include "app/Autopilot.h"
#include "app/GameSetup.h"
#include "golden/GameState.h"
#include "golden/GoldenFiles.h"
#include "golden/GoldenTable.h"
#include "platform/Log.h"
#include "platform/ProfileTestFiles.h"
#include "scenes/Scenes.h"

namespace varno::test {
namespace {

// A seed whose game visits the menu three times and continues four times in the frames run.
constexpr std::uint32_t kSeed = 7;
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kStartEpoch = 3.0e8;
constexpr long kCheckpointEvery = 500;
constexpr long kFrames = 20000;

std::string tablePath() {
    return goldenDir() + "/autopilot-" + standardLibrary() + ".txt";
}

std::vector<std::string> header() {
    return {
        "The autopilot's seeded game, hashed every " + std::to_string(kCheckpointEvery) +
            " frames and after each scene load (tests/golden/AutopilotGoldenTest.cpp).",
        "Written by tools/golden-update for builds on " + standardLibrary() +
            "; never edited by hand.",
        "A change that moves the game on purpose updates this file in the same commit and says why",
        "in the commit message; any other difference is drift.",
    };
}

std::vector<Checkpoint> playSeededGame() {
    log::setQuiet(true);
    TempDir dir;
    CommandLine cli;
    cli.headless = true;
    cli.autopilot = true;
    cli.seed = kSeed;
    cli.profile = dir.file("profile.db");
    auto engine = makeGameEngine(cli, Settings{});
    engine->clock().set(kStartEpoch);
    Autopilot pilot(*engine, cli.seed);
    engine->loadScene(kMenuScene);
    // A menu visit is shorter than the checkpoint spacing: each load is a checkpoint of its own.
    std::vector<Checkpoint> checkpoints;
    int loads = engine->sceneLoads();
    for (long f = 1; f <= kFrames; ++f) {
        pilot.beforeFrame();
        engine->frame(kFrame);
        const bool loaded = engine->sceneLoads() != loads;
        loads = engine->sceneLoads();
        if (loaded || f % kCheckpointEvery == 0)
            checkpoints.push_back({f, captureState(*engine, pilot.tally())});
    }
    log::setQuiet(false);
    return checkpoints;
}

TEST(AutopilotGolden, TheSeededGameMatchesItsStoredHashes) {
    const std::vector<Checkpoint> run = playSeededGame();
    const Counters& end = run.back().state.figures;
    ASSERT_GE(end.tally.results, 2) << "the run should cover several drives";
    ASSERT_GE(end.tally.menus, 2) << "the run should return to the menu";
    if (updatingGoldens()) {
        ASSERT_TRUE(writeGoldenTable(tablePath(), header(), run)) << "cannot write " << tablePath();
        std::cout << "[ golden   ] wrote " << tablePath() << "\n";
        return;
    }
    const GoldenTable stored = readGoldenTable(tablePath());
    if (!stored.found)
        GTEST_SKIP() << "no stored hashes for the " << standardLibrary()
                     << " build; tools/golden-update writes them";
    ASSERT_TRUE(stored.error.empty()) << stored.error;
    EXPECT_EQ(describeDrift(stored.checkpoints, run), "")
        << "the seeded autopilot game drifted; if the change is intended, run tools/golden-update "
           "and give the reason in the commit message";
}

}  // namespace
}  // namespace varno::test
