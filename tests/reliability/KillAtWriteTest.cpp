// The game killed at every write call it makes to its profile, one run for each, during a car
// purchase and during the first launch: after every kill the profile opens as it is, holds the
// purchase whole or not at all, and the first launch's defaults whole or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "app/EnvironmentVariable.h"
#include "platform/ProfileTestFiles.h"
#include "platform/SqliteStore.h"
#include "platform/Value.h"
#include "reliability/ChildProcess.h"
#include "reliability/GameKeys.h"
#include "reliability/ProgressInvariants.h"

namespace varno::test {
namespace {

namespace fs = std::filesystem;

constexpr long kMostWrites = 400;  // more write calls than any of these runs makes

std::string printed(const StoredValue& v) {
    return v.kind == StoredKind::Float ? formatFloat(v.f) : std::to_string(v.i);
}

class KillAtWrite : public ::testing::Test {
protected:
    void SetUp() override {
        log::setQuiet(true);
        log::takeRecent();
    }
    void TearDown() override { log::setQuiet(false); }

    // The profile's every game key as the game's own open finds it; no warning may come with it.
    ProfileState opened(const std::string& path) {
        ProfileState state;
        {
            auto store = openProfileStore(path);
            for (const GameKey& key : gameKeys())
                state[key.name] = printed(store->get(key.name));
        }
        for (const std::string& line : log::takeRecent())
            ADD_FAILURE() << "on open: " << line;
        return state;
    }

    // Plays `script` on `path`, killed at its `killAt`-th write call to the profile (0: never).
    ChildRun play(const std::string& path, const std::string& script, long killAt) {
        const std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
        EnvironmentVariable preload("LD_PRELOAD", VARNO_KILL_AT_WRITE);
        EnvironmentVariable watched("VARNO_KILL_FILE", path.c_str());
        const std::string at = std::to_string(killAt);
        EnvironmentVariable kill("VARNO_KILL_AT", killAt > 0 ? at.c_str() : nullptr);
        // The preloaded library comes before the sanitizer's runtime, which it must allow.
        const std::string options = asan + (asan.empty() ? "" : ":") + "verify_asan_link_order=0";
        EnvironmentVariable order("ASAN_OPTIONS", options.c_str());
        return runChild({VARNO_EXE, "--headless", "--profile", path, "--settings",
                         dir_.file("settings.json"), "--script", "-"},
                        script);
    }

    // Runs `script` from a copy of `start` (none: a fresh install) once for every write call it
    // makes, killed at that call; `check` sees each profile left behind. The state of the run
    // that was not killed is `done`.
    template <class Check>
    long killAtEveryWrite(const std::string& start, const std::string& script, Check check) {
        const std::string path = dir_.file("played.db");
        long kills = 0;
        for (long at = 1; at <= kMostWrites && !HasFailure(); ++at) {
            for (const char* suffix : {"", "-wal", "-shm"}) {
                fs::remove(path + suffix);
                if (!start.empty() && fs::exists(start + suffix))
                    fs::copy_file(start + suffix, path + suffix);
            }
            const ChildRun run = play(path, script, at);
            if (!run.killed && run.signal != SIGKILL) {
                EXPECT_EQ(run.exitCode, 0) << run.err;
                return kills;
            }
            ++kills;
            check(opened(path), "killed at write " + std::to_string(at));
        }
        ADD_FAILURE() << "the run was still being killed after " << kMostWrites << " writes";
        return kills;
    }

    TempDir dir_;
};

TEST_F(KillAtWrite, ACarPurchaseIsStoredWholeOrNotAtAll) {
    const std::string start = dir_.file("start.db");
    ASSERT_EQ(play(start, "scene 0\nstep 3\nprofile set coins int 100000\n", 0).exitCode, 0);
    const ProfileState before = opened(start);
    const std::string purchase =
        "scene 0\nstep 3\ncall MenuManager.nextCar\ncall MenuManager.CarpurchaseButton\nstep 3\n";
    const std::string reference = dir_.file("reference.db");
    fs::copy_file(start, reference);
    if (fs::exists(start + "-wal")) fs::copy_file(start + "-wal", reference + "-wal");
    ASSERT_EQ(play(reference, purchase, 0).exitCode, 0);
    const ProfileState after = opened(reference);
    ASSERT_EQ(before.at("MustangPurchased"), "0");
    ASSERT_EQ(after.at("MustangPurchased"), "1") << "the purchase did not happen";
    ASSERT_LT(std::stol(after.at("coins")), 100000) << "the purchase was not paid";

    const long kills = killAtEveryWrite(
        start, purchase, [&](const ProfileState& stored, const std::string& where) {
            for (const std::string& broken : brokenInvariants(stored))
                ADD_FAILURE() << where << ": " << broken;
            const bool absent =
                stored.at("MustangPurchased") == "0" && stored.at("coins") == "100000";
            const bool whole =
                stored.at("MustangPurchased") == "1" && stored.at("coins") == after.at("coins");
            EXPECT_TRUE(absent || whole)
                << where << ": the car is " << stored.at("MustangPurchased") << " and the balance "
                << stored.at("coins") << "; before " << before.at("coins") << ", after "
                << after.at("coins");
        });
    EXPECT_GT(kills, 0) << "no write call was seen: the kills did not reach the profile";
    std::cout << "[ kills    ] " << kills << " write calls, a kill at each\n";
}

TEST_F(KillAtWrite, TheFirstLaunchIsNeverLeftWithoutItsMission) {
    const std::string launch = "scene 0\nstep 3\n";
    const std::string reference = dir_.file("reference.db");
    ASSERT_EQ(play(reference, launch, 0).exitCode, 0);
    const ProfileState defaults = opened(reference);
    ASSERT_EQ(defaults.at("FisrtTimeVisit"), "1");

    const long kills =
        killAtEveryWrite("", launch, [&](const ProfileState& stored, const std::string& where) {
            for (const std::string& broken : brokenInvariants(stored))
                ADD_FAILURE() << where << ": " << broken;
            if (stored.at("FisrtTimeVisit") == "0") return;  // the next launch starts over
            for (const auto& [key, value] : defaults)
                EXPECT_EQ(stored.at(key), value) << where << ": '" << key << "' of the first visit";
        });
    EXPECT_GT(kills, 0) << "no write call was seen: the kills did not reach the profile";
    std::cout << "[ kills    ] " << kills << " write calls, a kill at each\n";
}

}  // namespace
}  // namespace varno::test
