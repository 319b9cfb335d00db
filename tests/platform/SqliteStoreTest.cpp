/*
 * Checks a profile store against its own database file: what is written through one store must be
 * found by the next one opened on the same path, by an independent SQLite connection, or in the
 * raw bytes. Stores are closed by scope or by a temporary's end before the file is read again,
 * except where a test is about the open journal or a held lock. The log is shared between tests,
 * so the fixture empties it before each one. The last tests need no database and check how the
 * default path is chosen from the environment.
 */
#include "platform/SqliteStore.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

#include "app/EnvironmentVariable.h"
#include "platform/ProfileTestFiles.h"
#include "support/AllocationCounter.h"

namespace varno {
namespace {

using test::OutsideReader;
using test::TempDir;

// Comparing floats by value would treat -0.0f and 0.0f as equal; the bit patterns differ.
std::uint32_t bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

class SqliteStore : public ::testing::Test {
protected:
    void SetUp() override {
        log::setQuiet(true);
        log::takeRecent();
    }
    void TearDown() override { log::setQuiet(false); }

    TempDir dir_;
    const std::string path_ = dir_.file("profile.db");
};

TEST_F(SqliteStore, ValuesSurviveReopeningBitForBit) {
    {
        auto store = openProfileStore(path_);
        store->setInt("coins", 1000);
        store->setFloat("DodgeAcc", 0.2f);
        // Each step reads the last sum back from the store, so rounding builds up as it would in
        // play: 0.2f plus eight times 0.1f ends at 1.0000001f, not 1.
        for (int i = 0; i < 8; ++i)
            store->setFloat("DodgeAcc", store->getFloat("DodgeAcc") + 0.1f);
        store->setFloat("petrol", -0.0f);
    }
    auto store = openProfileStore(path_);
    EXPECT_EQ(store->getInt("coins"), 1000);
    EXPECT_EQ(bits(store->getFloat("DodgeAcc")), bits(1.0000001f))
        << "read back " << store->getFloat("DodgeAcc");
    EXPECT_EQ(bits(store->getFloat("petrol")), bits(-0.0f));
    // A float read of an int key gives 0 and leaves the key as it is.
    EXPECT_EQ(store->getFloat("coins"), 0.0f);
    // The keys come in byte order, so the capital D precedes the lowercase names.
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"DodgeAcc", "coins", "petrol"}));
    EXPECT_TRUE(store->writable());
}

TEST_F(SqliteStore, OutsideReaderSeesTheDocumentedSchemaAndKinds) {
    {
        auto store = openProfileStore(path_);
        store->setInt("coins", 1000);
        store->setFloat("DodgeSpeed", 0.1f);
    }
    OutsideReader outside(path_);
    // SQLite keeps the text of the CREATE statement, so even a change of spacing in the store's
    // SQL fails here.
    EXPECT_EQ(outside.one("SELECT sql FROM sqlite_schema WHERE name = 'profile'"),
              "CREATE TABLE profile(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL "
              "CHECK(kind IN ('int','float')), value NOT NULL)");
    EXPECT_EQ(outside.one("PRAGMA journal_mode"), "wal");
    // SQLite prints a REAL with 15 significant digits, too few to show the exact value; the next
    // query compares that inside the database.
    EXPECT_EQ(outside.rows("SELECT key, kind, typeof(value), value FROM profile ORDER BY key"),
              (std::vector<std::string>{"DodgeSpeed|float|real|0.100000001490116",
                                        "coins|int|integer|1000"}));
    // The REAL holds the single-precision value exactly, not the decimal 0.1.
    EXPECT_EQ(outside.one("SELECT value = 0.100000001490116119384765625 FROM profile "
                          "WHERE key = 'DodgeSpeed'"),
              "1");
}

// The child writes, reports through the pipe and then waits to be killed, so its store never gets
// to close. The parent opens the profile afterwards.
TEST_F(SqliteStore, AKilledProcessKeepsTheWriteThatReturned) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        // Opened after the fork, because an SQLite connection must not be carried into a child
        // process.
        auto store = openProfileStore(path_);
        store->setInt("coins", 4321);
        store->setFloat("petrol", 0.8f);
        const char done = 'w';
        // _exit leaves without running destructors or the test program's exit handlers, which
        // belong to the parent.
        if (::write(ready[1], &done, 1) != 1) ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char done = 0;
    // The parent has closed its own write end, so if the child dies early this returns 0 instead
    // of waiting forever. The checks come only after the kill and the wait, so a failure leaves no
    // child behind.
    const auto got = ::read(ready[0], &done, 1);
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_EQ(got, 1) << "the child did not finish its writes";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // The last connection to close cleanly removes the -wal file, so its presence shows that no
    // clean close took place.
    EXPECT_TRUE(std::filesystem::exists(path_ + "-wal")) << "the child was not killed mid-run";

    auto store = openProfileStore(path_);
    EXPECT_EQ(store->getInt("coins"), 4321);
    EXPECT_EQ(store->getFloat("petrol"), 0.8f);
    EXPECT_TRUE(test::filesStartingWith(dir_.path(), "profile.db.corrupt").empty());
}

TEST_F(SqliteStore, AnEqualWriteTouchesNothing) {
    {
        auto store = openProfileStore(path_);
        store->setInt("coins", 1000);
        store->setFloat("MustangAcc", 0.3f);
    }
    auto store = openProfileStore(path_);  // values loaded from the file compare equal too
    OutsideReader outside(path_);
    // data_version changes when another connection commits, and its values are comparable only
    // within one connection, so the same reader is asked each time.
    const std::string version = outside.one("PRAGMA data_version");
    const std::string wal = test::readBytes(path_ + "-wal");
    const std::string main = test::readBytes(path_);

    store->setInt("coins", 1000);
    store->setFloat("MustangAcc", 0.3f);
    EXPECT_EQ(outside.one("PRAGMA data_version"), version) << "an equal write committed";
    EXPECT_TRUE(test::readBytes(path_ + "-wal") == wal) << "the journal changed";
    EXPECT_TRUE(test::readBytes(path_) == main) << "the file changed";

    // The counterpart: a real change must be noticed, otherwise the checks above would pass
    // without proving anything.
    store->setInt("coins", 999);
    EXPECT_NE(outside.one("PRAGMA data_version"), version) << "a changed write did not commit";
    EXPECT_EQ(outside.one("SELECT value FROM profile WHERE key = 'coins'"), "999");
}

TEST_F(SqliteStore, AChangedWriteOfAKnownKeyAllocatesNothing) {
    auto store = openProfileStore(path_);
    // These first writes make both keys known, so whatever a new key costs falls before the
    // counter starts.
    store->setInt("coins", 1);
    store->setFloat("petrol", 0.2f);
    test::AllocationCounter counter;
    // Each value differs from the one before it, coins running from 2 to 51 and petrol from 0 to
    // 0.49, so no write can be skipped as equal.
    for (int i = 0; i < 50; ++i) {
        store->setInt("coins", i + 2);
        store->setFloat("petrol", 0.01f * static_cast<float>(i));
    }
    EXPECT_EQ(counter.count(), 0u) << "allocations in 100 writes";
    EXPECT_EQ(OutsideReader(path_).one("SELECT value FROM profile WHERE key = 'coins'"), "51");
}

// SQLite itself skips rewriting identical rows, so the file alone cannot show that the store
// never ran the statement; a held write lock can, since any statement would then fail.
TEST_F(SqliteStore, AnEqualWriteDoesNotEvenReachTheDatabase) {
    auto store = openProfileStore(path_);
    store->setInt("coins", 1000);
    store->setFloat("MustangAcc", 0.3f);
    OutsideReader locker(path_);
    locker.exec("BEGIN IMMEDIATE");
    store->setInt("coins", 1000);
    store->setFloat("MustangAcc", 0.3f);
    EXPECT_TRUE(store->writable()) << "an equal write ran a statement";
    // Shows that the lock really blocks; without this the check above could pass with no lock in
    // force.
    store->setInt("coins", 999);
    EXPECT_FALSE(store->writable()) << "the lock did not block a changed write";
    locker.exec("ROLLBACK");
}

TEST_F(SqliteStore, MissingDirectoriesAreCreated) {
    const std::string deep = dir_.file("a/b/varno/profile.db");
    // The store is a temporary, closed at the end of the statement, so the next line reads from
    // the file.
    openProfileStore(deep)->setInt("Level", 4);
    EXPECT_EQ(openProfileStore(deep)->getInt("Level"), 4);
    EXPECT_EQ(test::logLinesWith(deep), 0) << "nothing was wrong";
}

TEST_F(SqliteStore, RowsOfTheOtherKindAndUnknownKeysStayAsTheyAre) {
    openProfileStore(path_)->setInt("coins", 3);
    {
        OutsideReader outside(path_);
        // Adds rows the store did not write: one float and one key it has not seen. Both must
        // still be there, unchanged, after the store saves coins.
        outside.exec("INSERT INTO profile VALUES('Best', 'float', 12.5), ('toolNote', 'int', 42)");
    }
    {
        auto store = openProfileStore(path_);
        EXPECT_EQ(store->getInt("Best"), 0) << "an int read of a float row reads 0";
        EXPECT_EQ(store->getFloat("Best"), 12.5f);
        EXPECT_EQ(store->get("toolNote").i, 42);
        store->setInt("coins", 4);
    }
    OutsideReader outside(path_);
    EXPECT_EQ(outside.rows("SELECT key, kind, value FROM profile ORDER BY key"),
              (std::vector<std::string>{"Best|float|12.5", "coins|int|4", "toolNote|int|42"}));
}

// Replaces the big-endian bytes of `from` in the file with those of `to` (the file format's order).
void patchDouble(const std::string& path, double from, double to) {
    const auto bigEndian = [](double d) {
        auto u = std::bit_cast<std::uint64_t>(d);
        std::string out(8, '\0');
        // Fills the string from its end while shifting the value down, so the lowest byte lands
        // last.
        for (int i = 7; i >= 0; --i, u >>= 8)
            out[static_cast<std::size_t>(i)] = char(u & 0xff);
        return out;
    };
    std::string bytes = test::readBytes(path);
    // Only the first match is replaced, so `from` must be a value whose eight bytes occur nowhere
    // else in the file.
    const auto at = bytes.find(bigEndian(from));
    ASSERT_NE(at, std::string::npos) << "the value is not in the main file";
    // Eight bytes replace eight, so the record and the page around it keep their layout.
    bytes.replace(at, 8, bigEndian(to));
    test::writeBytes(path, bytes);
}

TEST_F(SqliteStore, NanAndInfinityInTheFileAreKeptAsStored) {
    // An unusual number whose bytes are easy to find. SQLite turns a NaN into NULL, which the NOT
    // NULL column refuses, so the NaN has to be patched into the file. The literal in the INSERT
    // must stay the same as this one.
    constexpr double kMarker = 1.2345678901234567e-300;
    openProfileStore(path_)->setInt("coins", 5);
    {
        OutsideReader outside(path_);
        // 9e999 is beyond the range of a double, so SQLite reads it as infinity.
        outside.exec(
            "INSERT INTO profile VALUES('petrol', 'float', 1.2345678901234567e-300), "
            "('DodgeAcc', 'float', 9e999)");
    }
    patchDouble(path_, kMarker, std::numeric_limits<double>::quiet_NaN());

    auto store = openProfileStore(path_);
    EXPECT_TRUE(std::isnan(store->getFloat("petrol")));
    EXPECT_EQ(store->getFloat("DodgeAcc"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->getInt("coins"), 5) << "the rest of the profile was lost";
    EXPECT_TRUE(test::filesStartingWith(dir_.path(), "profile.db.corrupt").empty());
    // A key that held NaN can still be given an ordinary value, and that value is saved.
    store->setFloat("petrol", 0.4f);
    store.reset();
    EXPECT_EQ(openProfileStore(path_)->getFloat("petrol"), 0.4f);
}

TEST_F(SqliteStore, ANanWriteStaysInMemoryAndTheFileKeepsTheLastValue) {
    {
        auto store = openProfileStore(path_);
        store->setFloat("petrol", 0.6f);
        store->setFloat("petrol", std::numeric_limits<float>::quiet_NaN());
        EXPECT_TRUE(std::isnan(store->getFloat("petrol")));
        EXPECT_TRUE(store->writable()) << "a NaN is not a failing disk";
        // A later write to another key succeeds and must not carry the NaN along: the reopened
        // store finds 0.6f.
        store->setInt("coins", 10);
    }
    EXPECT_EQ(test::logLinesWith("NaN"), 1);
    auto store = openProfileStore(path_);
    EXPECT_EQ(store->getFloat("petrol"), 0.6f);
    EXPECT_EQ(store->getInt("coins"), 10);
}

TEST_F(SqliteStore, OnlyCheckpointFoldsTheJournalIntoTheFile) {
    auto store = openProfileStore(path_);
    // Key text is stored as plain bytes, so searching the main file for this name tells whether
    // its page has arrived there.
    store->setInt("checkpointMarker", 1);
    // Well past the 1000 pages at which SQLite would checkpoint on its own.
    for (int i = 0; i < 1200; ++i)
        store->setInt("counter", i);
    EXPECT_EQ(test::readBytes(path_).find("checkpointMarker"), std::string::npos)
        << "an automatic checkpoint ran during the writes";
    store->checkpoint();
    EXPECT_NE(test::readBytes(path_).find("checkpointMarker"), std::string::npos)
        << "checkpoint() did not reach the main file";
    // Folding the journal must not disturb the values the store holds.
    EXPECT_EQ(store->getInt("counter"), 1199);
}

// The three variables and the path they should lead to. A null pointer stands for an unset
// variable, "" for one that is set but empty.
struct PathCase {
    const char* name;
    const char* varnoProfile;
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class DefaultProfilePath : public ::testing::TestWithParam<PathCase> {};

// VARNO_PROFILE is taken as the whole path, while the other two only supply a directory to which
// the rest is added.
TEST_P(DefaultProfilePath, FollowsTheEnvironment) {
    const PathCase& c = GetParam();
    EnvironmentVariable profile("VARNO_PROFILE", c.varnoProfile);
    EnvironmentVariable data("XDG_DATA_HOME", c.xdgDataHome);
    EnvironmentVariable home("HOME", c.home);
    EXPECT_EQ(defaultProfilePath(), c.expected);
}

// Empty counts as unset, and a relative XDG_DATA_HOME is passed over in favour of HOME. A trailing
// slash does not double: "/data/" still gives "/data/varno/profile.db".
INSTANTIATE_TEST_SUITE_P(
    Environments, DefaultProfilePath,
    ::testing::Values(
        PathCase{"ProfileVariableFirst", "/games/p.db", "/data", "/home/u", "/games/p.db"},
        PathCase{"DataHome", nullptr, "/data", "/home/u", "/data/varno/profile.db"},
        PathCase{"DataHomeWithSlash", nullptr, "/data/", "/home/u", "/data/varno/profile.db"},
        PathCase{"Home", nullptr, nullptr, "/home/u", "/home/u/.local/share/varno/profile.db"},
        PathCase{"EmptyProfileVariable", "", "/data", "/home/u", "/data/varno/profile.db"},
        PathCase{"EmptyDataHome", nullptr, "", "/home/u", "/home/u/.local/share/varno/profile.db"},
        PathCase{"RelativeDataHome", nullptr, "data", "/home/u",
                 "/home/u/.local/share/varno/profile.db"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DefaultProfilePathWithoutHome, IsInTheUsersHomeFromThePasswordDatabaseNeverHere) {
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    // getpwuid may return static storage that a later call overwrites, so the directory is copied
    // before defaultProfilePath() runs.
    const std::string expected = std::string(user->pw_dir) + "/.local/share/varno/profile.db";
    EnvironmentVariable profile("VARNO_PROFILE", nullptr);
    EnvironmentVariable data("XDG_DATA_HOME", nullptr);
    // The cast gives the null entry the same type as the literals; a bare nullptr would leave the
    // list without one common type. Relative values such as "." must not place the profile in the
    // current directory.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home", "."}) {
        EnvironmentVariable unusable("HOME", home);
        EXPECT_EQ(defaultProfilePath(), expected) << "HOME=" << (home ? home : "(unset)");
    }
}

}  // namespace
}  // namespace varno
