// The game killed with SIGKILL at random moments while it buys and drives: after every kill the
// profile opens as it is, and holds every value the game reported before the kill.
//
// Each run goes twice from the same profile: once on a copy to its end (the game is deterministic
// headless, so that run shows every state the profile may pass through), then on the profile
// itself, killed at a random moment within the first run's duration. The file must then hold,
// key by key, the last state the killed game reported or the next one the full run reported, and
// across keys: a purchase paid and its item owned, a result banked whole, the first-visit
// defaults complete, level and XP consistent (see ProgressInvariants).
// VARNO_CRASH_KILLS sets the number of kills (100; more for a long manual run) and
// VARNO_CRASH_SEED the random moments and actions.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#include "platform/ProfileTestFiles.h"
#include "platform/SqliteStore.h"
#include "platform/Value.h"
#include "reliability/ChildProcess.h"
#include "reliability/CrashSession.h"
#include "reliability/ProgressInvariants.h"

namespace varno::test {
namespace {

namespace fs = std::filesystem;

constexpr long kFirstEpoch = 300000000;
constexpr int kActionsPerRun = 6;

long fromEnvironment(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

std::string printed(const StoredValue& v) {
    return v.kind == StoredKind::Float ? formatFloat(v.f) : std::to_string(v.i);
}

class CrashSafety : public ::testing::Test {
protected:
    void SetUp() override {
        log::setQuiet(true);
        log::takeRecent();
    }
    void TearDown() override { log::setQuiet(false); }

    // The profile as the game's own open finds it; no warning may come with it.
    ProfileState opened() {
        ProfileState state;
        {
            auto store = openProfileStore(profile_);
            for (const std::string& key : watchedKeys())
                state[key] = printed(store->get(key));
        }
        for (const std::string& line : log::takeRecent())
            ADD_FAILURE() << "on open: " << line;
        EXPECT_TRUE(filesStartingWith(dir_.path(), "profile.db.corrupt").empty())
            << "the profile was set aside as damaged";
        return state;
    }

    ChildRun play(const std::string& profile, const std::string& script,
                  std::optional<std::chrono::duration<double>> killAfter = std::nullopt) {
        return runChild({VARNO_EXE, "--headless", "--profile", profile, "--settings",
                         dir_.file("settings.json"), "--script", "-"},
                        script, killAfter);
    }

    void copyProfile(const std::string& to) {
        for (const char* suffix : {"", "-wal"}) {
            fs::remove(to + suffix);
            if (fs::exists(profile_ + suffix)) fs::copy_file(profile_ + suffix, to + suffix);
        }
    }

    TempDir dir_;
    const std::string profile_ = dir_.file("profile.db");
};

// Key by key, the file holds the last state reported before the kill or the one after it.
void expectBetween(const ProfileState& stored, const std::vector<ProfileState>& full,
                   std::size_t reported, const std::string& where) {
    const ProfileState& last = full[reported - 1];
    const ProfileState& next = reported < full.size() ? full[reported] : last;
    for (const auto& [key, value] : stored) {
        EXPECT_TRUE(value == last.at(key) || value == next.at(key))
            << where << ": '" << key << "' is " << value << " in the file; the game reported "
            << last.at(key) << " before the kill and would have gone on to " << next.at(key);
    }
}

// Across keys: what changes together comes from one reported state, and the invariants hold.
void expectWhole(const ProfileState& stored, const std::vector<ProfileState>& full,
                 std::size_t reported, const std::string& where) {
    for (const std::string& broken : brokenInvariants(stored))
        ADD_FAILURE() << where << ": " << broken;
    if (reported == 0) return;
    const ProfileState& last = full[reported - 1];
    const ProfileState& next = reported < full.size() ? full[reported] : last;
    EXPECT_TRUE(togetherAsIn(stored, last) || togetherAsIn(stored, next))
        << where << ": balances, items and results in the file are from no one state the game "
        << "reached (a purchase or a result was stored in part)";
}

TEST_F(CrashSafety, EveryReportedWriteSurvivesAKill) {
    const long kills = fromEnvironment("VARNO_CRASH_KILLS", 100);
    const auto seed = static_cast<std::uint32_t>(fromEnvironment("VARNO_CRASH_SEED", 20160628));
    std::mt19937 random(seed);
    ProfileState state = opened();
    long killed = 0;
    long beforeFirstReport = 0;  // kills while the game was starting or opening the profile
    long reportsBeforeKills = 0;
    for (long run = 0; killed < kills && run < kills * 3 && !HasFailure(); ++run) {
        const std::string where = "seed " + std::to_string(seed) + ", run " + std::to_string(run);
        const std::string script =
            crashScript(random, kActionsPerRun, state, kFirstEpoch + run * 100000);

        const std::string reference = dir_.file("reference.db");
        copyProfile(reference);
        const ChildRun full = play(reference, script);
        ASSERT_EQ(full.exitCode, 0) << where << ": the script did not run to its end\n" << full.err;
        const std::vector<ProfileState> states = completeReports(full.out);
        ASSERT_FALSE(states.empty()) << where;
        ASSERT_EQ(states.front(), state) << where << ": the game did not start from the file";

        std::uniform_real_distribution<double> moment(0.0, full.elapsed.count());
        const ChildRun cut = play(profile_, script, std::chrono::duration<double>(moment(random)));
        killed += cut.killed;
        EXPECT_TRUE(cut.killed || cut.exitCode == 0) << where << "\n" << cut.err;
        EXPECT_EQ(cut.err.find("progress cannot be saved"), std::string::npos) << where << cut.err;
        const std::vector<ProfileState> reported = completeReports(cut.out);
        ASSERT_LE(reported.size(), states.size()) << where;
        for (std::size_t r = 0; r < reported.size(); ++r)
            ASSERT_EQ(reported[r], states[r]) << where << ": report " << r << " differs from the "
                                              << "full run; the headless game is not deterministic";

        state = opened();
        beforeFirstReport += cut.killed && reported.empty();
        reportsBeforeKills += cut.killed ? static_cast<long>(reported.size()) : 0;
        if (reported.empty()) {
            EXPECT_EQ(state, states.front()) << where << ": killed before its first report";
        } else {
            expectBetween(state, states, reported.size(), where);
        }
        expectWhole(state, states, reported.size(), where);
    }
    EXPECT_EQ(killed, kills) << "runs ended before their kill too often";
    std::cout << "[ kills    ] " << killed << " kills survived, " << beforeFirstReport
              << " of them before the first report; " << reportsBeforeKills
              << " reports read before them\n";
}

}  // namespace
}  // namespace varno::test
