/*
 * Checks that the sign-in, the best scores and the achievement progress are kept in an SQLite
 * file, the same one that holds the player's profile. Most tests let one service object write and
 * then open another on the same path to read back what reached the file. When the file cannot be
 * used, the service has to go on in memory with a single warning.
 */
#include "platform/SqliteGameServices.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sstream>

#include "app/Console.h"
#include "app/GameSetup.h"
#include "platform/SqliteStore.h"
#include "services/ServicesTestSupport.h"

namespace varno {
namespace {

class SqliteGameServicesTest : public ::testing::Test {
protected:
    // The log is emptied so that tests can demand exactly no line, or exactly one.
    SqliteGameServicesTest() {
        log::setQuiet(true);
        log::takeRecent();
    }

    // Signing in comes first, because reports made while signed out are not kept. The lower score
    // is sent second, so the best stays 500 while lastScore() is 300. Only progress of 100
    // completes an achievement: level does, coins at 40 does not.
    static void signInAndReport(SqliteGameServices& s) {
        s.authenticate({});
        s.reportScore(500, "best", {});
        s.reportScore(300, "best", {});
        s.reportProgress("level", 100.0, {});
        s.reportProgress("coins", 40.0, {});
    }

    // Uses a connection of its own to prepare the file before a service opens it; SQLite creates
    // the file if there is none yet.
    void exec(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    // Must stay declared before path, whose initialiser calls it.
    test::TempDir dir;
    std::string path = dir.file("profile.db");
};

TEST_F(SqliteGameServicesTest, KeepsSignInBestScoresAndProgressAcrossReopening) {
    {
        SqliteGameServices s(path);
        signInAndReport(s);
        EXPECT_EQ(s.lastScore(), 300);
        EXPECT_EQ(s.completed(), std::vector<std::string>{"level"});
    }
    SqliteGameServices again(path);
    EXPECT_TRUE(again.signedInBefore());
    EXPECT_FALSE(again.authenticated()) << "a new run starts signed out";
    EXPECT_EQ(again.scores(), (std::map<std::string, std::int64_t>{{"best", 500}}));
    EXPECT_EQ(again.progress(), (std::map<std::string, double>{{"coins", 40.0}, {"level", 100.0}}));
    // The last score belongs to a single run and starts again at 0, unlike the best scores read
    // from the file.
    EXPECT_EQ(again.lastScore(), 0);
    EXPECT_TRUE(again.saving());
    EXPECT_TRUE(log::takeRecent().empty());
}

TEST_F(SqliteGameServicesTest, KeepsNothingReportedWhileSignedOutAndRecordsARefusal) {
    {
        SqliteGameServices s(path);
        signInAndReport(s);
    }
    SqliteGameServices s(path);
    // Starts as true, so a callback that was not run before authenticate() returned would fail the
    // check that follows.
    bool answered = true;
    s.setNextSignIn(false);
    s.authenticate([&](bool ok) { answered = ok; });
    EXPECT_FALSE(answered);
    s.reportScore(9000, "best", [&](bool ok) { answered = ok; });
    EXPECT_FALSE(answered);
    s.reportProgress("coins", 100.0, {});

    // Opened while the refusing service still exists, so the refusal must already be in the file
    // and not wait for the destructor. The 9000 and the 100 sent while signed out must not have
    // replaced 500 and 40.
    SqliteGameServices again(path);
    EXPECT_FALSE(again.signedInBefore());
    EXPECT_EQ(again.scores().at("best"), 500);
    EXPECT_EQ(again.progress().at("coins"), 40.0);
}

TEST_F(SqliteGameServicesTest, LeavesTheProfileAloneAndOutlivesItsClearing) {
    auto store = openProfileStore(path);
    store->setInt("coins", 1234);
    store->setFloat("petrol", 0.6f);
    {
        // The service opens the file while the profile store is still open on it, so both have to
        // share it.
        SqliteGameServices s(path);
        signInAndReport(s);
    }
    store->checkpoint();
    store.reset();

    store = openProfileStore(path);
    // Only the two profile keys are listed: the service's records do not show up as profile
    // values.
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"coins", "petrol"}));
    EXPECT_EQ(store->getInt("coins"), 1234);
    EXPECT_EQ(store->getFloat("petrol"), 0.6f);
    // Clearing the profile must not take the scores with it, although both live in one file.
    store->clear();

    SqliteGameServices again(path);
    EXPECT_EQ(again.scores().at("best"), 500);
    EXPECT_TRUE(log::takeRecent().empty());
}

// The first case has no directory to create the file in; the second finds a leaderboard table with
// other columns. Either way the service still signs in and keeps its records for the run, and the
// five calls made on it give one warning in total.
TEST_F(SqliteGameServicesTest, AnUnusableFileKeepsTheRecordsInMemoryWithOneWarning) {
    struct Case {
        const char* name;
        std::string path;
        std::string setUp;  // SQL run on the file first
    };
    const std::vector<Case> cases = {
        {"missing directory", dir.file("none/profile.db"), ""},
        {"other leaderboard", path, "CREATE TABLE leaderboard(name TEXT, points TEXT)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.setUp.empty()) exec(c.setUp);
        SqliteGameServices s(c.path);
        signInAndReport(s);
        EXPECT_FALSE(s.saving());
        EXPECT_TRUE(s.authenticated());
        EXPECT_EQ(s.scores().at("best"), 500);
        EXPECT_EQ(s.lastScore(), 300);
        const std::vector<std::string> lines = log::takeRecent();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("game-service records cannot be saved"), std::string::npos)
            << lines[0];
    }
    // The file with the foreign table must still open as a normal, writable profile.
    auto store = openProfileStore(path);
    EXPECT_TRUE(store->writable());
    EXPECT_TRUE(log::takeRecent().empty()) << "the profile was taken for damaged";
}

TEST_F(SqliteGameServicesTest, TwoRunsOnOneFileNeverLowerWhatTheOtherKept) {
    // Opened before the other run writes, so it has not read the 500 and the 40. Its own 100 and
    // 10 are the highest it knows of, and only a comparison with the stored rows at the time of
    // writing keeps them from replacing the higher values.
    SqliteGameServices early(path);
    {
        SqliteGameServices other(path);
        signInAndReport(other);
    }
    early.authenticate({});
    early.reportScore(100, "best", {});
    early.reportProgress("coins", 10.0, {});

    SqliteGameServices again(path);
    EXPECT_EQ(again.scores().at("best"), 500);
    EXPECT_EQ(again.progress().at("coins"), 40.0);
}

// The game itself runs the service over its profile file, and the console's switch works on it.
class SqliteGameServicesGameTest : public SqliteGameServicesTest, public ConsoleHost {
protected:
    void stepFrame(float dt) override { engine->frame(dt); }
    bool screenshot(const std::string&, std::string&) override { return false; }

    std::unique_ptr<Engine> engine;
};

TEST_F(SqliteGameServicesGameTest, TheGameSignsInThroughItAndTheConsoleSteersIt) {
    CommandLine cli;
    cli.headless = true;
    cli.profile = path;
    engine = makeGameEngine(cli, Settings{});
    ASSERT_NE(dynamic_cast<SqliteGameServices*>(&engine->services()), nullptr);
    std::ostringstream out, err;
    Console console(*engine, *this, out, err);
    // The refused attempt still opens the leaderboard, hence the count of 1 for it at the end. The
    // second attempt succeeds and leaves Login at 1 in the profile.
    std::istringstream script(
        "services signin fail\n"
        "call MultiplayerManager.LeaderBoardUIOpen\n"
        "expect @services.signedIn false\n"
        "services signin ok\n"
        "call MultiplayerManager.AchievementUIOpen\n"
        "expect @services.signedIn true\n"
        "expect @services.leaderboardShown 1\n"
        "expect @services.achievementsShown 1\n"
        "expect @profile.Login 1\n");
    // The scene has to be loaded before the script runs, since the script calls methods of the
    // manager that the scene creates.
    engine->loadScene(kMenuScene);
    engine->frame(1.0f / 60.0f);
    EXPECT_EQ(console.runScript(script), 0) << err.str();
    engine.reset();

    // The engine is gone by now, so the answer comes from the file, where the later successful
    // sign-in has replaced the refusal.
    SqliteGameServices again(path);
    EXPECT_TRUE(again.signedInBefore());
}

}  // namespace
}  // namespace varno
