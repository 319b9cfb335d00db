// Files that cannot be read as a profile are kept aside and replaced by a fresh profile; small
// damage (one bad row, an index that can be rebuilt) is repaired in place with the rest kept.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "platform/ProfileTestFiles.h"
#include "platform/SqliteStore.h"

namespace varno {
namespace {

using test::OutsideReader;
using test::TempDir;

// A small linear congruential generator whose output depends only on size and seed. A test can
// therefore call garbage(4096, 1) again to get the expected bytes instead of holding on to a copy.
std::string garbage(std::size_t size, std::uint32_t seed) {
    std::string out(size, '\0');
    for (char& c : out) {
        seed = seed * 1664525u + 1013904223u;
        // The top byte is used because, in a generator modulo a power of two, the low bits repeat
        // after few steps.
        c = static_cast<char>(seed >> 24);
    }
    return out;
}

// The reader is a temporary and is destroyed before this returns, so the store under test opens
// the file after it.
void makeWithSql(const std::string& path, const std::string& sql) {
    OutsideReader(path).exec(sql);
}

// A real profile long enough to span many pages, cut in half.
void makeTruncated(const std::string& path) {
    {
        // The inner scope ends the store before the file is cut. Until then rows can still sit in
        // the -wal file, and halving the main file alone would leave them whole.
        auto store = openProfileStore(path);
        for (int i = 0; i < 400; ++i)
            store->setInt("key" + std::to_string(i), i);
    }
    // The first half still begins with the SQLite header, so the file passes for a database until
    // a page beyond the cut is needed.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
}

// The kept copies of profile.db in `dir`, without their journal files.
std::vector<std::string> keptCopies(const std::string& dir) {
    // The result is sorted by name, and ASecondDamageDoesNotOverwriteTheFirstCopy relies on that
    // to find the older copy first. A plain name sorts before the same name with a further number:
    // "corrupt-12" comes before "corrupt-12.1".
    std::vector<std::string> out;
    const std::regex kept(".*/profile\\.db\\.corrupt-[0-9]+(\\.[0-9]+)?");
    for (const auto& file : test::filesStartingWith(dir, "profile.db.corrupt-"))
        if (std::regex_match(file, kept)) out.push_back(file);
    std::sort(out.begin(), out.end());
    return out;
}

// Overwrites the start of one page of the file, found by the name of what it holds.
void damagePageOf(const std::string& path, const std::string& name) {
    // SQLite itself says where the table or index begins. An unknown name gives no page number for
    // stoi to parse.
    const int page = std::stoi(
        OutsideReader(path).one("SELECT rootpage FROM sqlite_schema WHERE name = '" + name + "'"));
    std::string bytes = test::readBytes(path);
    // Page numbers start at 1, so with pages of 4096 bytes page 3 begins at byte 8192.
    const auto at = static_cast<std::size_t>(page - 1) * 4096;
    // ASSERT_LT needs a void function and leaves only this one. On failure the caller carries on
    // with an undamaged file.
    ASSERT_LT(at + 200, bytes.size());
    // The first 200 bytes include the page's b-tree header, without which SQLite cannot interpret
    // the page. The length stays the same, so every other page keeps its place.
    bytes.replace(at, 200, garbage(200, 13));
    test::writeBytes(path, bytes);
}

// A profile whose rows read fine but whose key index is damaged: every later upsert would fail.
void makeWithDamagedKeyIndex(const std::string& path) {
    {
        auto store = openProfileStore(path);
        for (int i = 0; i < 300; ++i)
            store->setInt("key" + std::to_string(i), i);
    }
    // SQLite gives this name to the index it creates for the TEXT primary key. Unlike the emptied
    // index in the rebuild test below, this page is unreadable, and the case expects the whole
    // file to be set aside.
    damagePageOf(path, "sqlite_autoindex_profile_1");
}

// One way to produce an unusable file. The name becomes part of the test's name, so it may hold
// only letters, digits and underscores. `make` receives the path to create and can be a plain
// function or a lambda.
struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> make;
};

// GoogleTest finds this overload through the argument's namespace. Without it a failing case would
// be shown as the raw bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

// Matches the schema the store creates for itself, CHECK included. The closing semicolon lets the
// tests append INSERT statements directly.
const std::string kGoodTable =
    "CREATE TABLE profile(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL "
    "CHECK(kind IN ('int','float')), value NOT NULL);";

// Shared by the damaged and the repaired profiles. The log lives outside the fixture, so SetUp
// discards lines left by earlier tests and TearDown makes logging audible again for later ones.
class ProfileFile : public ::testing::Test {
protected:
    void SetUp() override {
        log::setQuiet(true);
        log::takeRecent();
    }
    void TearDown() override { log::setQuiet(false); }

    // dir_ must stay declared before path_, whose initializer calls it.
    TempDir dir_;
    const std::string path_ = dir_.file("profile.db");
};

// Serves both TEST_P and TEST_F tests. Those written with TEST_F have no parameter and must not
// call GetParam().
class DamagedProfile : public ProfileFile, public ::testing::WithParamInterface<DamageCase> {};

// Each case goes through the same sequence: make the file, remember its bytes, open it, then check
// the log line, the kept copy and the fresh profile in turn.
TEST_P(DamagedProfile, IsKeptAsideAndReplacedByAFreshProfile) {
    GetParam().make(path_);
    const std::string original = test::readBytes(path_);
    // Some of the makers open a store themselves. Dropping what they logged makes the count below
    // cover only the opening under test.
    log::takeRecent();

    auto store = openProfileStore(path_);
    EXPECT_TRUE(store->keys().empty()) << "the fresh profile is empty";
    EXPECT_TRUE(store->writable());
    const auto lines = log::takeRecent();
    ASSERT_EQ(lines.size(), 1u) << "one clear line, got " << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find(path_ + " is damaged"), std::string::npos) << lines[0];

    const auto aside = keptCopies(dir_.path());
    ASSERT_EQ(aside.size(), 1u) << ::testing::PrintToString(
        test::filesStartingWith(dir_.path(), "profile.db.corrupt-"));
    // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of binary bytes.
    EXPECT_TRUE(test::readBytes(aside[0]) == original) << "the damaged file must be kept unchanged";
    EXPECT_NE(lines[0].find(aside[0]), std::string::npos) << "the line names the kept copy";

    store->setInt("coins", 1000);
    // The store is closed before the path is opened again, so the value has to come from the file.
    store.reset();
    EXPECT_EQ(openProfileStore(path_)->getInt("coins"), 1000);
    // In the view and index cases the old file already had an object of this name, so exactly one
    // shows that the new file was not built on top of it.
    EXPECT_EQ(OutsideReader(path_).one("SELECT count(*) FROM sqlite_schema WHERE name = 'profile'"),
              "1");
}

// The first cases damage bytes. The last four are sound databases in which `profile` is something
// the store cannot use, so being readable is not enough to be accepted.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedProfile,
    ::testing::Values(
        DamageCase{"GarbageBytes",
                   [](const std::string& path) { test::writeBytes(path, garbage(4096, 7)); }},
        DamageCase{"GarbageAfterTheHeader",
                   [](const std::string& path) {
                       // The 15 characters and the NUL form SQLite's 16-byte file signature, and
                       // 16 + 8176 makes 8192 bytes, two full pages of 4096. The NUL is added by
                       // itself because a string built from a literal stops at the first one.
                       test::writeBytes(path,
                                        std::string("SQLite format 3") + '\0' + garbage(8176, 11));
                   }},
        DamageCase{"Truncated", makeTruncated},
        DamageCase{"DamagedKeyIndex", makeWithDamagedKeyIndex},
        DamageCase{"OtherColumns",
                   [](const std::string& path) {
                       makeWithSql(path,
                                   "CREATE TABLE profile(name TEXT, score INTEGER);"
                                   "INSERT INTO profile VALUES('coins', 5);");
                   }},
        DamageCase{"IntegerKey",
                   [](const std::string& path) {
                       // The column names are right, but an INTEGER PRIMARY KEY cannot hold text
                       // such as 'coins'.
                       makeWithSql(path,
                                   "CREATE TABLE profile(key INTEGER PRIMARY KEY, kind TEXT, "
                                   "value);");
                   }},
        DamageCase{"ViewNamedProfile",
                   [](const std::string& path) {
                       // Reading this view would give a plausible coins row, yet a view cannot
                       // take the store's writes.
                       makeWithSql(path,
                                   "CREATE VIEW profile AS SELECT 'coins' AS key, 'int' AS kind, "
                                   "1 AS value;");
                   }},
        DamageCase{"IndexNamedProfile",
                   [](const std::string& path) {
                       // Tables and indexes share one set of names in SQLite, so a table called
                       // profile cannot be created while this index exists.
                       makeWithSql(path, "CREATE TABLE t(x); CREATE INDEX profile ON t(x);");
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// One bad row among good ones: `row` is the VALUES of the coins row, in a table of `table`.
struct RepairCase {
    const char* name;
    std::string table;
    // Only the kind and the value, such as "'int', 5.5"; the test puts the key in front.
    std::string row;
    std::string said;    // in the repair line, which names the key
    std::string stored;  // the coins row afterwards, "kind|typeof|value", or "" when dropped
};

void PrintTo(const RepairCase& c, std::ostream* os) {
    *os << c.name;
}

// The CHECK in kGoodTable would refuse a kind such as 'string' at the INSERT, so that case needs a
// table without it.
const std::string kTableWithoutCheck =
    "CREATE TABLE profile(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL);";

class RepairedProfile : public ProfileFile, public ::testing::WithParamInterface<RepairCase> {};

// Puts the bad row next to two good ones, then checks the repair three times: through the store
// that made it, in the file, and by a second opening that must find nothing left to mend.
TEST_P(RepairedProfile, MendsTheRowKeepsTheRestAndSaysWhat) {
    const RepairCase& c = GetParam();
    makeWithSql(path_, c.table +
                           "INSERT INTO profile VALUES('Level', 'int', 3), ('petrol', 'float', "
                           "0.5), ('coins', " +
                           c.row + ");");
    log::takeRecent();
    {
        auto store = openProfileStore(path_);
        EXPECT_TRUE(store->writable());
        EXPECT_EQ(store->getInt("Level"), 3) << "a good row was lost";
        EXPECT_EQ(store->getFloat("petrol"), 0.5f) << "a good row was lost";
        const auto lines = log::takeRecent();
        ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
        EXPECT_NE(lines[0].find(path_ + " was slightly damaged and is repaired"), std::string::npos)
            << lines[0];
        EXPECT_NE(lines[0].find(c.said), std::string::npos) << lines[0];
        // Holds whether char is signed or not: a byte such as 0xff is either negative and fails
        // the first test, or above 0x7f and fails the second.
        EXPECT_TRUE(std::all_of(lines[0].begin(), lines[0].end(),
                                [](char ch) { return ch >= 0x20 && ch < 0x7f; }))
            << "the line holds bytes that are not printable: " << lines[0];
    }
    EXPECT_TRUE(keptCopies(dir_.path()).empty()) << "a repairable file was set aside";
    OutsideReader outside(path_);
    const auto coins =
        outside.rows("SELECT kind, typeof(value), value FROM profile WHERE key = 'coins'");
    // A dropped row means no rows at all, which differs from one row holding an empty string.
    EXPECT_EQ(coins,
              c.stored.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.stored})
        << "the file keeps the repair";
    EXPECT_EQ(outside.one("SELECT count(*) FROM profile"), c.stored.empty() ? "2" : "3");
    // The earlier lines were already taken from the log, so a repair counted here can only come
    // from this opening.
    openProfileStore(path_).reset();
    EXPECT_EQ(test::logLinesWith("repaired"), 0) << "the repair was not kept: it ran twice";
}

// The value column has no declared type, so SQLite keeps '1500' as text and 12.0 as a real until
// the repair converts them. A value that means one whole number is converted, while 5.5 is dropped
// rather than rounded. 4294967296 is clamped to 2147483647 instead of wrapping to 0. The blob
// X'00FF41' is logged as \x00\xffA, since only 0x41 is printable.
INSTANTIATE_TEST_SUITE_P(
    Rows, RepairedProfile,
    ::testing::Values(
        RepairCase{"KindNeitherIntNorFloat", kTableWithoutCheck, "'string', 1000",
                   "dropped key 'coins' of kind 'string'", ""},
        RepairCase{"IntHoldingText", kGoodTable, "'int', 'lots'",
                   "dropped key 'coins' of kind 'int' held 'lots'", ""},
        RepairCase{"IntHoldingAFraction", kGoodTable, "'int', 5.5", "dropped key 'coins'", ""},
        RepairCase{"BytesWithANul", kGoodTable, "'int', X'00FF41'", "held '\\x00\\xffA'", ""},
        RepairCase{"IntBeyond32Bits", kGoodTable, "'int', 4294967296", "now 2147483647",
                   "int|integer|2147483647"},
        RepairCase{"IntBelow32Bits", kGoodTable, "'int', -4294967296", "now -2147483648",
                   "int|integer|-2147483648"},
        RepairCase{"IntAsText", kGoodTable, "'int', '1500'", "now 1500", "int|integer|1500"},
        RepairCase{"IntAsAWholeReal", kGoodTable, "'int', 12.0", "now 12", "int|integer|12"},
        RepairCase{"FloatAsText", kGoodTable, "'float', ' 0.25 '", "now 0.25", "float|real|0.25"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamagedProfile, AnIndexThatLostItsEntriesIsRebuiltWithEveryRowKept) {
    // The INSERT is left open so the loop can append its 200 rows; with coins that makes the 201
    // counted at the end.
    std::string rows = kGoodTable + "INSERT INTO profile VALUES('coins', 'int', 1000)";
    for (int i = 0; i < 200; ++i)
        rows += ", ('key" + std::to_string(i) + "', 'int', " + std::to_string(i) + ")";
    test::makeWithEmptiedKeyIndex(path_, rows + ";");
    log::takeRecent();
    {
        auto store = openProfileStore(path_);
        EXPECT_EQ(store->getInt("coins"), 1000);
        EXPECT_EQ(store->getInt("key199"), 199);
        EXPECT_EQ(test::logLinesWith("rebuilt its key index"), 1);
        // With an empty index the upsert would see no conflict and add a second coins row, which
        // the later count would reveal.
        store->setInt("coins", 900);  // an upsert needs the index to find the row
        store->setInt("key0", 7);
        EXPECT_TRUE(store->writable());
    }
    EXPECT_TRUE(keptCopies(dir_.path()).empty());
    OutsideReader outside(path_);
    EXPECT_EQ(outside.one("PRAGMA integrity_check(profile)"), "ok");
    EXPECT_EQ(outside.one("SELECT count(*) FROM profile"), "201") << "a row was lost or doubled";
    EXPECT_EQ(outside.one("SELECT value FROM profile WHERE key = 'coins'"), "900");
}

TEST_F(DamagedProfile, DamageInAnotherTableLeavesTheProfileInUse) {
    openProfileStore(path_)->setInt("coins", 5);
    {
        OutsideReader outside(path_);
        outside.exec("CREATE TABLE records(x)");
        // 300 rows of 100 random bytes exceed seven pages of 4096, so the table has a root page
        // above several leaves, and it is that root which gets damaged.
        for (int i = 0; i < 300; ++i)
            outside.exec("INSERT INTO records VALUES(randomblob(100))");
    }
    // The reader's scope has ended by now, because damagePageOf edits the bytes of the main file
    // directly.
    damagePageOf(path_, "records");
    auto store = openProfileStore(path_);
    EXPECT_EQ(store->getInt("coins"), 5);
    store->setInt("coins", 6);
    EXPECT_TRUE(store->writable());
    EXPECT_TRUE(keptCopies(dir_.path()).empty());
}

TEST_F(DamagedProfile, ItsJournalIsKeptAsideWithIt) {
    test::writeBytes(path_, garbage(4096, 3));
    test::writeBytes(path_ + "-wal", garbage(1000, 5));
    const std::string wal = test::readBytes(path_ + "-wal");
    openProfileStore(path_)->setInt("coins", 1);

    const auto aside = keptCopies(dir_.path());
    ASSERT_EQ(aside.size(), 1u) << ::testing::PrintToString(aside);
    // The journal takes the kept copy's full name plus "-wal", the name under which SQLite would
    // look for it beside that copy.
    EXPECT_TRUE(test::readBytes(aside[0] + "-wal") == wal) << "the journal must be kept unchanged";
    // A -wal file left at the old name would be taken for the journal of the fresh profile.
    EXPECT_EQ(openProfileStore(path_)->getInt("coins"), 1) << "the old journal was replayed";
}

// Different seeds give the two files different contents, so the checks show which copy is which as
// well as that both exist.
TEST_F(DamagedProfile, ASecondDamageDoesNotOverwriteTheFirstCopy) {
    test::writeBytes(path_, garbage(4096, 1));
    openProfileStore(path_).reset();
    test::writeBytes(path_, garbage(4096, 2));
    openProfileStore(path_).reset();

    const auto aside = keptCopies(dir_.path());
    ASSERT_EQ(aside.size(), 2u) << ::testing::PrintToString(aside);
    EXPECT_TRUE(test::readBytes(aside[0]) == garbage(4096, 1));
    EXPECT_TRUE(test::readBytes(aside[1]) == garbage(4096, 2));
}

TEST_F(DamagedProfile, ThatCannotBeMovedIsLeftAloneAndTheGameStillPlays) {
    test::writeBytes(path_, garbage(4096, 9));
    // Renaming or creating a file needs write permission on its directory, not on the file, so
    // this blocks both moving the damaged file and making a new one.
    ASSERT_EQ(::chmod(dir_.path().c_str(), 0555), 0);
    {
        // Root ignores mode bits, so the scenario depends on permissions taking effect for the
        // store's whole life. Declared first, this object outlives the store.
        test::PermissionsEnforced enforced;
        auto store = openProfileStore(path_);
        store->setInt("coins", 1000);
        EXPECT_EQ(store->getInt("coins"), 1000);
    }
    ::chmod(dir_.path().c_str(), 0700);
    EXPECT_TRUE(test::readBytes(path_) == garbage(4096, 9)) << "the damaged file must not be lost";
    // One line covers the opening and the write that followed it.
    EXPECT_EQ(test::logLinesWith(path_), 1);
}

}  // namespace
}  // namespace varno
