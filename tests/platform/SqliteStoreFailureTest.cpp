// Files that cannot be written: the game keeps playing with its values in memory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/ProfileTestFiles.h"
#include "platform/SqliteStore.h"

namespace varno {
namespace {

using test::OutsideReader;
using test::TempDir;

class SqliteStoreFailure : public ::testing::Test {
protected:
    void SetUp() override {
        log::setQuiet(true);
        log::takeRecent();
    }
    void TearDown() override { log::setQuiet(false); }

    TempDir dir_;
    const std::string path_ = dir_.file("profile.db");
};

// The journal files may not exist; the result of chmod is ignored, so a missing one does no harm.
// The empty suffix stands for the database itself.
void makeWritable(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm"})
        ::chmod((path + suffix).c_str(), 0644);
}

// Writes one profile, makes it read-only, changes it in memory, then restores the permissions and
// expects the next write to carry the earlier ones with it.
TEST_F(SqliteStoreFailure, AReadOnlyFileKeepsWritesInMemoryAndWarnsOnce) {
    {
        auto store = openProfileStore(path_);
        store->setInt("coins", 5);
        store->setFloat("petrol", 1.0f);
    }
    // Only the file loses its write permission; the directory keeps it.
    ASSERT_EQ(::chmod(path_.c_str(), 0444), 0);
    const std::string before = test::readBytes(path_);
    {
        test::PermissionsEnforced enforced;
        auto store = openProfileStore(path_);
        EXPECT_EQ(store->getInt("coins"), 5) << "a read-only profile is still read";
        store->setInt("coins", 7);
        store->setInt("spin", 1);
        EXPECT_EQ(store->getInt("coins"), 7);
        EXPECT_EQ(store->getInt("spin"), 1);
        EXPECT_FALSE(store->writable());
        // Two writes have failed by now, one to a known key and one to a new key, but the warning
        // comes once.
        EXPECT_EQ(test::logLinesWith("progress cannot be saved"), 1);
        EXPECT_TRUE(test::readBytes(path_) == before) << "a read-only file changed";

        makeWritable(path_);
        // Only petrol is set here, yet the reopened store below must also find coins 7 and spin 1.
        store->setFloat("petrol", 0.8f);
        EXPECT_TRUE(store->writable()) << "a write after the file became writable again";
        // Counting lines also takes them out of the log, so this sees only what was logged since
        // the previous count.
        EXPECT_EQ(test::logLinesWith("progress cannot be saved"), 0);
    }
    auto store = openProfileStore(path_);
    EXPECT_EQ(store->getInt("coins"), 7) << "writes held in memory were saved with the next one";
    EXPECT_EQ(store->getInt("spin"), 1);
    EXPECT_EQ(store->getFloat("petrol"), 0.8f);
}

TEST_F(SqliteStoreFailure, FailedWritesAreRetriedAndSavedTogether) {
    auto store = openProfileStore(path_);
    store->setInt("coins", 100);
    {
        OutsideReader locker(path_);
        // BEGIN IMMEDIATE takes the lock at once rather than at the first write, so the store's
        // next write fails without the locker changing anything.
        locker.exec("BEGIN IMMEDIATE");  // holds the only write lock
        store->setInt("coins", 90);
        store->setInt("CamaroPurchased", 1);
        EXPECT_FALSE(store->writable());
        EXPECT_EQ(store->getInt("coins"), 90);
        EXPECT_EQ(test::logLinesWith("progress cannot be saved: " + path_), 1);
        locker.exec("ROLLBACK");
    }
    store->setInt("diamond", 10);
    EXPECT_TRUE(store->writable());
    OutsideReader outside(path_);
    // coins must be 90, the value set under the lock, not the 100 saved before it. Keys compare by
    // byte, which puts the capital C first.
    EXPECT_EQ(outside.rows("SELECT key, value FROM profile ORDER BY key"),
              (std::vector<std::string>{"CamaroPurchased|1", "coins|90", "diamond|10"}));
}

TEST_F(SqliteStoreFailure, AClearThatFailedIsRedoneBeforeLaterWrites) {
    auto store = openProfileStore(path_);
    store->setInt("coins", 100);
    store->setInt("Level", 3);
    {
        OutsideReader locker(path_);
        locker.exec("BEGIN IMMEDIATE");
        // The clear empties the memory at once, but the file still holds coins and Level.
        store->clear();
        EXPECT_TRUE(store->keys().empty());
        EXPECT_FALSE(store->writable());
        locker.exec("ROLLBACK");
    }
    store->setInt("spin", 1);
    EXPECT_TRUE(store->writable());
    OutsideReader outside(path_);
    // Had only the new write been retried, coins and Level would still be in the file and would
    // return at the next opening.
    EXPECT_EQ(outside.rows("SELECT key, value FROM profile"), (std::vector<std::string>{"spin|1"}));
}

// The parameter is a path relative to the locked directory.
class UnusablePath : public SqliteStoreFailure,
                     public ::testing::WithParamInterface<const char*> {};

TEST_P(UnusablePath, GivesAWorkingMemoryStoreAndOneWarning) {
    const std::string locked = dir_.file("locked");
    std::filesystem::create_directory(locked);
    // Must be made before the chmod below, after which nothing can be created in there.
    std::filesystem::create_directory(dir_.file("locked/dir.db"));
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    const std::string path = locked + "/" + GetParam();
    {
        test::PermissionsEnforced enforced;
        auto store = openProfileStore(path);
        store->setInt("coins", 1000);
        EXPECT_EQ(store->getInt("coins"), 1000);
        // Neither the failed opening nor the write after it may add a second line.
        EXPECT_EQ(test::logLinesWith(path), 1);
        EXPECT_FALSE(std::filesystem::is_regular_file(path));
    }
    ::chmod(locked.c_str(), 0700);
}

// In turn: a file that cannot be created, a parent directory that cannot be created, and a path
// that is already a directory.
INSTANTIATE_TEST_SUITE_P(Paths, UnusablePath,
                         ::testing::Values("profile.db", "varno/profile.db", "dir.db"));

}  // namespace
}  // namespace varno
