// The writes of a frame reach the file together: held in memory (and read back at once) until
// the engine commits them at the end of the frame, before a scene load, after game code run
// between frames, and at exit; one process owns a profile while it runs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Probe.h"
#include "platform/ProfileTestFiles.h"
#include "platform/SqliteStore.h"

namespace varno {
namespace {

using test::OutsideReader;
using test::TempDir;

// What an outside reader can tell of a file without changing it.
struct FileMark {
    // SQLite's data_version changes when another connection has committed. Its values can be
    // compared only when read on the same connection.
    std::string version;
    std::string main;
    // In WAL mode a commit is appended here and may leave the main file's bytes as they were, so
    // both files are compared.
    std::string wal;
    bool operator==(const FileMark&) const = default;
};

class ProfileCommit : public ::testing::Test {
protected:
    void SetUp() override {
        log::setQuiet(true);
        // Drops what was logged earlier, so that the tests that count log lines start from none.
        log::takeRecent();
    }
    void TearDown() override { log::setQuiet(false); }

    std::vector<std::string> rows() {
        // A new outside connection for each call sees just what is committed in the file, not what
        // the store holds in memory. Keys sort by byte, capitals first: "Level" comes before
        // "coins".
        return OutsideReader(path_).rows("SELECT key, value FROM profile ORDER BY key");
    }
    FileMark mark(OutsideReader& outside) {
        return {outside.one("PRAGMA data_version"), test::readBytes(path_),
                test::readBytes(path_ + "-wal")};
    }

    TempDir dir_;
    // Must be declared after dir_, because members are initialised in order and the path is made
    // from the directory.
    const std::string path_ = dir_.file("profile.db");
};

TEST_F(ProfileCommit, HeldWritesAreReadAtOnceAndReachTheFileTogetherAtTheCommit) {
    auto store = openProfileStore(path_);
    store->setInt("coins", 500);
    // Until this call a write goes straight to the file, so coins = 500 is already there when the
    // first mark is taken.
    store->holdWrites();
    OutsideReader outside(path_);
    const FileMark before = mark(outside);

    store->setInt("coins", 100);
    store->setInt("CamaroPurchased", 1);
    store->setFloat("petrol", 0.5f);
    EXPECT_EQ(store->getInt("coins"), 100) << "a held write is read back at once";
    EXPECT_EQ(store->getInt("CamaroPurchased"), 1);
    EXPECT_TRUE(mark(outside) == before) << "a held write reached the file before the commit";

    EXPECT_TRUE(store->commit());
    EXPECT_EQ(rows(), (std::vector<std::string>{"CamaroPurchased|1", "coins|100", "petrol|0.5"}));
    EXPECT_EQ(std::stoi(outside.one("PRAGMA data_version")), std::stoi(before.version) + 1)
        << "the three writes were not one transaction";
}

TEST_F(ProfileCommit, ACommitWithNothingChangedTouchesNoFile) {
    auto store = openProfileStore(path_);
    store->setInt("coins", 500);
    store->setFloat("petrol", 0.5f);
    store->holdWrites();
    OutsideReader outside(path_);
    const FileMark before = mark(outside);
    for (int frame = 0; frame < 100; ++frame) {
        // The value is compared with what the store has, so a hundred frames of equal writes leave
        // nothing to commit, and commit() still reports success.
        store->setInt("coins", 500);  // equal: no change
        EXPECT_TRUE(store->commit());
    }
    EXPECT_TRUE(mark(outside) == before);
}

TEST_F(ProfileCommit, AFailedCommitKeepsItsWritesForTheNextOne) {
    auto store = openProfileStore(path_);
    store->setInt("coins", 500);
    store->holdWrites();
    {
        OutsideReader locker(path_);
        // BEGIN IMMEDIATE takes SQLite's write lock without changing anything, so the store's
        // commits fail while the lock is held and the rollback leaves the file as it was.
        locker.exec("BEGIN IMMEDIATE");
        store->setInt("coins", 400);
        store->setInt("CamaroPurchased", 1);
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_FALSE(store->commit()) << "frame " << frame << " committed under a lock";
        EXPECT_FALSE(store->writable());
        // Three failed commits, one line: the failure is logged when it begins, not again in each
        // frame.
        EXPECT_EQ(test::logLinesWith("progress cannot be saved: " + path_), 1);
        locker.exec("ROLLBACK");
    }
    // The file still has the value from before the hold; no part of the failed commits got in.
    EXPECT_EQ(rows(), (std::vector<std::string>{"coins|500"}));
    // Nothing is set again here. The two writes held through the failures are saved by this
    // commit, which also makes the store writable again.
    EXPECT_TRUE(store->commit());
    EXPECT_TRUE(store->writable());
    EXPECT_EQ(rows(), (std::vector<std::string>{"CamaroPurchased|1", "coins|400"}));
}

TEST_F(ProfileCommit, AtExitWhatCannotBeSavedIsSaidInOneLine) {
    auto store = openProfileStore(path_);
    // Held before the first write, so both keys are still unsaved at the exit and the message
    // counts 2 changes.
    store->holdWrites();
    store->setInt("coins", 400);
    store->setInt("Level", 2);
    OutsideReader locker(path_);
    locker.exec("BEGIN IMMEDIATE");
    EXPECT_FALSE(store->commitAtExit());
    const auto lines = log::takeRecent();
    int lost = 0;
    // Each matching line adds one, so the sum shows that the loss is told once and not once per
    // key.
    for (const auto& line : lines)
        lost += line.find("progress of this run is lost: 2 changes could not be saved to " +
                          path_) != std::string::npos;
    EXPECT_EQ(lost, 1) << ::testing::PrintToString(lines);
    locker.exec("ROLLBACK");
    // A failed exit commit must keep its changes too, or this second try would have nothing to
    // save.
    EXPECT_TRUE(store->commitAtExit()) << "once the file is free the exit saves it all";
    EXPECT_EQ(rows(), (std::vector<std::string>{"Level|2", "coins|400"}));
}

TEST_F(ProfileCommit, AStoreInMemoryOnlySaysAtExitThatTheRunIsLost) {
    // Both stores live in memory but answer differently: this one counts its write as kept, while
    // the unsaved one reports a loss as soon as something has changed.
    auto saved = makeMemoryStore();
    saved->setInt("coins", 1);
    EXPECT_TRUE(saved->commitAtExit());
    auto unsaved = makeUnsavedStore();
    EXPECT_TRUE(unsaved->commitAtExit()) << "nothing changed, nothing lost";
    unsaved->setInt("coins", 1);
    EXPECT_FALSE(unsaved->commitAtExit());
    EXPECT_EQ(test::logLinesWith("progress of this run is lost"), 1);
}

// --- the engine's moments ----------------------------------------------------------------

class EngineCommits : public ProfileCommit {
protected:
    void SetUp() override {
        ProfileCommit::SetUp();
        EngineServices services;
        // The test does not call holdWrites() itself: the engine that takes over the store is
        // expected to hold its writes.
        services.store = openProfileStore(path_);
        engine_ = std::make_unique<Engine>(std::move(services));
        engine_->registerScene(0, [this](Engine& e) {
            auto& probe = e.createObject("writer").addComponent<test::Probe>("writer");
            // The hook uses the fixture, so the engine that owns the probe has to go before the
            // fixture does; TearDown() sees to that.
            probe.hook = [this](test::Probe&, std::string_view event) {
                if (event == "update") writeInUpdate();
            };
        });
    }
    void TearDown() override {
        // Ending the engine commits what is still held, so it goes first, while the log is quiet
        // and the directory exists.
        engine_.reset();
        ProfileCommit::TearDown();
    }
    // A purchase made by a behaviour's update: the item, then the balance.
    void writeInUpdate() {
        ProfileStore& store = engine_->store();
        if (!purchase_) return;
        // Cleared before writing, so one purchase is made however many frames follow.
        purchase_ = false;
        store.setInt("CamaroPurchased", 1);
        // Read from outside between the two writes: a file with the item but not yet the new
        // balance would be a purchase torn in half.
        EXPECT_TRUE(rows().empty()) << "the first write of the frame reached the file at once";
        store.setInt("coins", 100);
    }

    std::unique_ptr<Engine> engine_;
    bool purchase_ = false;
};

TEST_F(EngineCommits, AFramesWritesAreInTheFileWhenTheFrameEnds) {
    engine_->loadScene(0);
    // A frame without a purchase first, so the writes checked below belong to the second frame
    // alone.
    engine_->frame(0.02f);
    purchase_ = true;
    engine_->frame(0.02f);
    EXPECT_EQ(rows(), (std::vector<std::string>{"CamaroPurchased|1", "coins|100"}));
}

TEST_F(EngineCommits, GameCodeRunBetweenFramesCommitsWhenItEnds) {
    {
        Engine::CallScope scope(*engine_);
        engine_->store().setInt("coins", 7);
        {
            // Scopes nest, and the end of this inner one must not commit: Level and coins are to
            // reach the file together when the outer scope ends.
            Engine::CallScope inner(*engine_);
            engine_->store().setInt("Level", 2);
        }
        EXPECT_TRUE(rows().empty()) << "an inner scope committed before the outermost ended";
    }
    EXPECT_EQ(rows(), (std::vector<std::string>{"Level|2", "coins|7"}));
}

TEST_F(EngineCommits, WritesBeforeASceneLoadAndAtTheEndAreCommitted) {
    {
        Engine::CallScope scope(*engine_);
        engine_->store().setInt("coins", 7);
        engine_->loadScene(0);  // waits for the scope; the commit comes before the load
    }
    EXPECT_EQ(rows(), (std::vector<std::string>{"coins|7"}));
    engine_->store().setInt("Level", 3);  // outside any frame or scope: held for the exit
    EXPECT_EQ(rows(), (std::vector<std::string>{"coins|7"}));
    // Destroying the engine is the exit: Level, held until now, joins coins in the file.
    engine_.reset();
    EXPECT_EQ(rows(), (std::vector<std::string>{"Level|3", "coins|7"}));
}

// --- one owner -------------------------------------------------------------------------------

TEST_F(ProfileCommit, ASecondOpenOfAProfileInUseIsRefusedAndTheFirstLosesNothing) {
    auto first = openProfile(path_);
    ASSERT_TRUE(first.store);
    first.store->setInt("coins", 1495);
    // Both opens happen in one process, so ownership must hold within a process too. Plain POSIX
    // record locks would not do, as they do not conflict inside one process.
    const ProfileOpening second = openProfile(path_);
    EXPECT_FALSE(second.store);
    EXPECT_TRUE(second.inUse);
    EXPECT_EQ(second.refusal,
              "the profile " + path_ + " is in use by another running copy of the game");
    // Written after the refused open, to show that the attempt took neither the file nor the lock
    // from the first owner.
    first.store->setInt("coins", 1500);
    EXPECT_TRUE(first.store->writable());
    // Closing the store gives up the ownership, so the next open succeeds and finds the last
    // value, 1500.
    first.store.reset();
    auto after = openProfile(path_);
    ASSERT_TRUE(after.store) << "the profile stays owned after its owner closed";
    EXPECT_EQ(after.store->getInt("coins"), 1500);
}

TEST_F(ProfileCommit, OutsideReadersAreNotHinderedByTheOwner) {
    auto store = openProfileStore(path_);
    store->setInt("coins", 5);
    EXPECT_EQ(OutsideReader(path_).one("SELECT value FROM profile WHERE key = 'coins'"), "5");
    // An outside write is let through as well. The owner's next value, 7, differs from both 5 and
    // 6, so it is a real change whichever of them the store compares with.
    OutsideReader(path_).exec("UPDATE profile SET value = 6 WHERE key = 'coins'");
    store->setInt("coins", 7);
    EXPECT_TRUE(store->writable());
}

TEST_F(ProfileCommit, APathThatIsNotARegularFileIsRefusedAndLeftAlone) {
    std::filesystem::create_directory(dir_.file("folder.db"));
    // Opening a pipe for reading normally waits for a writer, so its kind has to be found out
    // without such an open, or the test would hang.
    ASSERT_EQ(::mkfifo(dir_.file("pipe.db").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/null", dir_.file("device.db"));
    std::filesystem::create_symlink(dir_.file("gone"), dir_.file("dangling.db"));
    const struct {
        const char* name;
        const char* said;
    } cases[] = {{"folder.db", "is a directory"},
                 {"pipe.db", "is a pipe"},
                 {"device.db", "is a device"},
                 {"dangling.db", "is a link to nothing"}};
    for (const auto& c : cases) {
        const std::string path = dir_.file(c.name);
        const ProfileOpening opened = openProfile(path);
        EXPECT_FALSE(opened.store) << c.name;
        // Refused for what the path is, so it must not be reported as a profile another copy is
        // using.
        EXPECT_FALSE(opened.inUse) << c.name;
        EXPECT_EQ(opened.refusal, "the profile " + path + " " + c.said);
        // SQLite names its side files after the database path; none may be left beside a refused
        // one.
        EXPECT_FALSE(std::filesystem::exists(path + "-journal")) << c.name;
        EXPECT_FALSE(std::filesystem::exists(path + "-wal")) << c.name;
    }
    // Opening the dangling link with leave to create would have made its target.
    EXPECT_FALSE(std::filesystem::exists(dir_.file("gone")));
}

TEST_F(ProfileCommit, ALinkToARegularFileIsFollowed) {
    // The temporary store closes at the end of this statement and frees the profile; kept open, it
    // would make the open through the link fail as in use.
    openProfileStore(path_)->setInt("coins", 9);
    std::filesystem::create_symlink(path_, dir_.file("link.db"));
    const ProfileOpening opened = openProfile(dir_.file("link.db"));
    ASSERT_TRUE(opened.store) << opened.refusal;
    EXPECT_EQ(opened.store->getInt("coins"), 9);
}

}  // namespace
}  // namespace varno
