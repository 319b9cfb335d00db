// The game on damaged stored states: each is followed by a menu visit, a drive to its stop, the
// results and home. Nothing may crash or read out of range (the sanitized build checks that), no
// object may leave the map, and what the game holds at the end is in the file, unless nothing
// could be saved; then the store warns once, the game plays on, and all is saved once it can be.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cmath>
#include <map>
#include <memory>

#include "platform/ProfileTestFiles.h"
#include "platform/SqliteStore.h"
#include "reliability/HostileGame.h"
#include "reliability/HostileStates.h"

namespace varno::test {
namespace {

// While alive, no file of this process may grow, as on a disk with no room left. The profile's
// journal is emptied first, so that the game's next write needs room.
class DiskFull {
public:
    explicit DiskFull(const std::string& profile) {
        OutsideReader(profile).exec("PRAGMA wal_checkpoint(TRUNCATE)");
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit full = saved_;
        full.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    ~DiskFull() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, previous_);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    rlimit saved_{};
    sighandler_t previous_ = SIG_DFL;
};

// While alive, `path` is write-protected, even for root.
class WriteProtected {
public:
    explicit WriteProtected(std::string path) : path_(std::move(path)) {
        ::stat(path_.c_str(), &saved_);
        ::chmod(path_.c_str(), saved_.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH));
        enforced_ = std::make_unique<PermissionsEnforced>();
    }
    ~WriteProtected() {
        enforced_.reset();
        ::chmod(path_.c_str(), saved_.st_mode);
    }
    WriteProtected(const WriteProtected&) = delete;
    WriteProtected& operator=(const WriteProtected&) = delete;

private:
    std::string path_;
    struct stat saved_ {};
    std::unique_ptr<PermissionsEnforced> enforced_;
};

// The profiles kept aside as damaged, without their journals.
std::size_t keptAside(const std::string& dir) {
    std::size_t count = 0;
    for (const std::string& file : filesStartingWith(dir, "profile.db.corrupt"))
        count += !file.ends_with("-wal") && !file.ends_with("-shm") && !file.ends_with("-journal");
    return count;
}

using Snapshot = std::map<std::string, StoredValue>;

Snapshot snapshot(const ProfileStore& store) {
    Snapshot values;
    for (const std::string& key : store.keys())
        values[key] = store.get(key);
    return values;
}

std::string shown(const StoredValue& v) {
    return v.kind == StoredKind::Float ? std::to_string(v.f) : std::to_string(v.i);
}

// A NaN lives in memory only: the file keeps the value before it.
void expectInFile(const Snapshot& held, const std::string& path) {
    auto file = openProfileStore(path);
    for (const auto& [key, value] : held) {
        const StoredValue stored = file->get(key);
        if (value.kind == StoredKind::Float && std::isnan(value.f)) continue;
        const bool same =
            stored.kind == value.kind &&
            (value.kind == StoredKind::Float ? stored.f == value.f : stored.i == value.i);
        EXPECT_TRUE(same) << "'" << key << "' was " << shown(value) << " in the game and is "
                          << shown(stored) << " in the file";
    }
}

class HostileProfile : public ::testing::TestWithParam<HostileState> {
protected:
    void SetUp() override {
        log::setQuiet(true);
        log::takeRecent();
    }
    void TearDown() override { log::setQuiet(false); }

    std::unique_ptr<WriteProtected> protectAtLaunch(const HostileState& s) {
        if (s.hindrance == Hindrance::ReadOnlyFile) return std::make_unique<WriteProtected>(path_);
        if (s.hindrance == Hindrance::ReadOnlyFolder)
            return std::make_unique<WriteProtected>(dir_.path());
        return nullptr;
    }

    TempDir dir_;
    const std::string path_ = dir_.file(GetParam().file);
};

TEST_P(HostileProfile, TheGamePlaysAMenuVisitADriveAndItsResults) {
    const HostileState& state = GetParam();
    state.make(path_);
    log::takeRecent();

    auto protection = protectAtLaunch(state);
    auto game = std::make_unique<HostileGame>(path_);
    auto full =
        state.hindrance == Hindrance::FullDisk ? std::make_unique<DiskFull>(path_) : nullptr;
    ASSERT_EQ(game->run(state.inGame), 0) << game->err();
    EXPECT_EQ(game->playMenuDriveAndResults(), 0) << game->err();
    EXPECT_EQ(game->objectsOffTheMap(), "") << "objects whose position is not finite";

    ProfileStore& store = game->engine().store();
    int warnings = 0;
    int repairs = 0;
    for (const std::string& line : log::takeRecent()) {
        warnings += line.find("progress cannot be saved") != std::string::npos ||
                    line.find("progress will not be saved") != std::string::npos;
        repairs += line.find("is repaired") != std::string::npos;
    }
    const bool saving = state.expect == Expect::Kept || state.expect == Expect::SetAside ||
                        state.expect == Expect::Repaired;
    EXPECT_EQ(repairs, state.expect == Expect::Repaired ? 1 : 0);
    if (state.expect == Expect::Repaired) {
        EXPECT_EQ(store.getInt("filler1999"), 1999) << "a good row was lost in the repair";
    }
    EXPECT_EQ(store.writable(), saving);
    EXPECT_EQ(warnings, saving ? 0 : 1) << "a profile that cannot be saved is told once, however "
                                           "many writes fail";
    EXPECT_EQ(keptAside(dir_.path()), state.expect == Expect::SetAside ? 1u : 0u);

    protection.reset();
    full.reset();
    if (state.expect == Expect::NotSaved) {
        ASSERT_EQ(game->run("profile set coins int 12345\n"), 0) << game->err();
        EXPECT_TRUE(store.writable()) << "the next write after the disk came back saves all";
    }
    const Snapshot held = snapshot(store);
    EXPECT_NE(store.getInt("FisrtTimeVisit"), 0) << "the menu's first visit did not run";
    game.reset();
    if (state.expect != Expect::MemoryOnly) expectInFile(held, path_);
}

INSTANTIATE_TEST_SUITE_P(States, HostileProfile, ::testing::ValuesIn(hostileStates()),
                         [](const auto& info) { return info.param.name; });

}  // namespace

void PrintTo(const HostileState& state, std::ostream* out) {
    *out << state.name;
}

}  // namespace varno::test
