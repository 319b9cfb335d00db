/*
 * Checks when the multiplayer manager signs the player in, what it reports to the game service,
 * and how it passes analytics events on to a Java plugin. Tests write profile values, launch the
 * services scene, then read back what the local service received. Signing in is what triggers the
 * reports: the best score and the achievements are taken from the profile at that moment. The
 * plugin tests rebuild the engine around a recording Java bridge and compare its calls and the
 * log.
 */
#include "services/MultiplayerManager.h"

#include <gtest/gtest.h>

#include "profile/ProfileKeys.h"
#include "services/QuorellManager.h"
#include "services/ServicesTestSupport.h"

namespace varno {
namespace {

class MultiplayerManagerTest : public test::GameFixture {
protected:
    // Each achievement is configured with its own short name as its identifier, so completed() can
    // be compared with readable words. The log is emptied last, so that a test sees only the lines
    // it caused itself.
    MultiplayerManagerTest() {
        test::registerServicesScene(*engine);
        for (const char* name : {"distance", "destroyer", "coins", "allCars", "level"})
            engine->setSetting(std::string("services.achievement.") + name, name);
        engine->setSetting("services.leaderboard", "best");
        log::takeRecent();
    }

    LocalServiceControl& service() {
        // The cast is to a reference, so an engine running some other service throws std::bad_cast
        // here instead of letting a test go on with the wrong object.
        return dynamic_cast<LocalServiceControl&>(engine->services());
    }
    bool signedIn() { return engine->services().authenticated(); }
    MultiplayerManager& manager() { return *MultiplayerManager::Instance(); }
    ProfileStore& profile() { return engine->store(); }

    // Profile values and the console's sign-in switch must be set before this call when a test is
    // about launch, because the launch sign-in and its reports happen during the load and the
    // step.
    void start() {
        load(test::kServicesScene);
        step();
    }
};

// With no stored Login, launch makes no attempt to sign in, so the best score of 700 stays
// unreported and Login stays 0.
TEST_F(MultiplayerManagerTest, AFirstLaunchAsksNobodyToSignIn) {
    profile().setInt(keys::Best, 700);
    start();
    EXPECT_FALSE(signedIn());
    EXPECT_FALSE(MultiplayerManager::isSignIn);
    EXPECT_EQ(profile().getInt(keys::Login), 0);
    EXPECT_EQ(service().lastScore(), 0);
    EXPECT_EQ(manager().leaderboardID, "best");
}

TEST_F(MultiplayerManagerTest, APlayerWhoSignedInBeforeIsSignedInAtLaunch) {
    profile().setInt(keys::Login, 1);
    profile().setInt(keys::Best, 4321);
    start();
    EXPECT_TRUE(signedIn());
    EXPECT_TRUE(MultiplayerManager::isSignIn);
    EXPECT_EQ(service().lastScore(), 4321);
}

TEST_F(MultiplayerManagerTest, AFailedSignInAtLaunchKeepsLoginForTheNextLaunch) {
    profile().setInt(keys::Login, 1);
    // This decides the outcome of the coming sign-in, so it has to run before the scene is loaded.
    run("services signin fail");
    start();
    EXPECT_FALSE(signedIn());
    EXPECT_FALSE(MultiplayerManager::isSignIn);
    // Login records that the player wants to be signed in, not that the last attempt worked.
    // Clearing it here would turn one failed launch into no further attempts at later launches.
    EXPECT_EQ(profile().getInt(keys::Login), 1);
}

TEST_F(MultiplayerManagerTest, TheSignInLastsAcrossSceneLoads) {
    profile().setInt(keys::Login, 1);
    start();
    // The second load builds the service objects again; the sign-in state must not be reset by the
    // new copy.
    load(test::kServicesScene);
    step();
    EXPECT_TRUE(MultiplayerManager::isSignIn);
    EXPECT_EQ(get("MultiplayerManager.isSignIn"), "true");
}

struct OpenerCase {
    const char* name;
    bool leaderboard;  // else the achievements screen
    bool signInWorks;
};

class MultiplayerManagerOpenerTest : public MultiplayerManagerTest,
                                     public ::testing::WithParamInterface<OpenerCase> {};

// Login is not set, so the player is signed out after start() and the opener itself has to make
// the attempt.
TEST_P(MultiplayerManagerOpenerTest, AScreenOpenerSignsInAndOpensTheScreenInTheSameCall) {
    const OpenerCase& c = GetParam();
    start();
    run(c.signInWorks ? "services signin ok" : "services signin fail");
    // Stored only after launch, so a reported 250 can come from nothing but the sign-in inside the
    // opener.
    profile().setInt(keys::Best, 250);

    if (c.leaderboard)
        manager().LeaderBoardUIOpen();
    else
        manager().AchievementUIOpen();

    // The screen is requested even when the sign-in is refused; only the flag, the stored Login
    // and the reported score depend on the answer.
    EXPECT_EQ(service().leaderboardShown(), c.leaderboard ? 1 : 0);
    EXPECT_EQ(service().achievementsShown(), c.leaderboard ? 0 : 1);
    EXPECT_EQ(MultiplayerManager::isSignIn, c.signInWorks);
    EXPECT_EQ(profile().getInt(keys::Login), c.signInWorks ? 1 : 0);
    EXPECT_EQ(service().lastScore(), c.signInWorks ? 250 : 0);
}

INSTANTIATE_TEST_SUITE_P(Openers, MultiplayerManagerOpenerTest,
                         ::testing::Values(OpenerCase{"LeaderboardSignedIn", true, true},
                                           OpenerCase{"LeaderboardRefused", true, false},
                                           OpenerCase{"AchievementsSignedIn", false, true},
                                           OpenerCase{"AchievementsRefused", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reports made while signed out are dropped, not queued. Nothing is lost by that, since the next
// sign-in reads the profile afresh and sends the current values: 900 and the level achievement for
// level 15.
TEST_F(MultiplayerManagerTest, WhileSignedOutNothingIsReportedUntilTheNextSignIn) {
    start();
    profile().setInt(keys::Best, 900);
    profile().setInt(keys::Level, 15);
    manager().LeaderboardUpdate();
    manager().AchievementUpdate();
    EXPECT_EQ(service().lastScore(), 0);
    EXPECT_TRUE(service().completed().empty());

    manager().LeaderBoardUIOpen();
    EXPECT_EQ(service().lastScore(), 900);
    EXPECT_EQ(service().completed(), std::vector<std::string>{"level"});

    // Passing false stops the reporting, so the service keeps 900 although the best is now 1200.
    // Login stays 1, which leaves the automatic sign-in at the next launch in place.
    manager().checkbuttononSign(false);
    profile().setInt(keys::Best, 1200);
    manager().LeaderboardUpdate();
    EXPECT_EQ(service().lastScore(), 900);
    EXPECT_EQ(profile().getInt(keys::Login), 1);
}

// The stored pairs are written to the profile before launch; completed lists the expected
// achievements in the order they must be reported.
struct AchievementCase {
    const char* name;
    std::vector<std::pair<std::string, int>> stored;
    std::vector<std::string> completed;
};

class MultiplayerManagerAchievementTest : public MultiplayerManagerTest,
                                          public ::testing::WithParamInterface<AchievementCase> {};

TEST_P(MultiplayerManagerAchievementTest, EachAchievementIsCompletedAtItsThreshold) {
    const AchievementCase& c = GetParam();
    for (const auto& [key, value] : c.stored)
        profile().setInt(key, value);
    // The stored Login makes launch sign in, and that sign-in checks the achievements without any
    // further call.
    profile().setInt(keys::Login, 1);
    start();
    EXPECT_EQ(service().completed(), c.completed);
}

const std::vector<std::pair<std::string, int>> kAllCars = {
    {"MustangPurchased", 1}, {"CamaroPurchased", 1}, {"LambPurchased", 1}, {"BuggatiPurchased", 1}};
// One car short of the full set, to show that a part of it earns nothing.
const std::vector<std::pair<std::string, int>> kThreeCars = {
    {"MustangPurchased", 1}, {"CamaroPurchased", 1}, {"LambPurchased", 1}};

// Distance, destroyer and coins must be exceeded: 1000000 of distance earns nothing and 1000001
// completes it. The level only has to be reached, so 15 is enough and 14 is not. The last case
// stores its values in a different order from the one it expects, which shows that the order of
// reports is the manager's own and does not follow the profile.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, MultiplayerManagerAchievementTest,
    ::testing::Values(AchievementCase{"Nothing", {}, {}},
                      AchievementCase{"DistanceAtTheLimit", {{"Distance", 1000000}}, {}},
                      AchievementCase{"DistanceAbove", {{"Distance", 1000001}}, {"distance"}},
                      AchievementCase{"DestroyerAtTheLimit", {{"Destroyer", 1000}}, {}},
                      AchievementCase{"DestroyerAbove", {{"Destroyer", 1001}}, {"destroyer"}},
                      AchievementCase{"CoinsAtTheLimit", {{"coins", 100000}}, {}},
                      AchievementCase{"CoinsAbove", {{"coins", 100001}}, {"coins"}},
                      AchievementCase{"ThreeCarsOfFour", kThreeCars, {}},
                      AchievementCase{"AllFourCars", kAllCars, {"allCars"}},
                      AchievementCase{"LevelBelow", {{"Level", 14}}, {}},
                      AchievementCase{"LevelReached", {{"Level", 15}}, {"level"}},
                      AchievementCase{"AllInOrder",
                                      {{"Level", 20},
                                       {"coins", 200000},
                                       {"Destroyer", 5000},
                                       {"Distance", 2000000},
                                       {"MustangPurchased", 1},
                                       {"CamaroPurchased", 1},
                                       {"LambPurchased", 1},
                                       {"BuggatiPurchased", 1}},
                                      {"distance", "destroyer", "coins", "allCars", "level"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MultiplayerManagerTest, OnDesktopAnalyticsEventsAreDroppedSilently) {
    start();
    manager().RecordEvent("GamePlay", "Mode", "Normal");
    EXPECT_TRUE(log::takeRecent().empty());
}

// The analytics plugin on a Java side that records what it is asked.
class QuorellManagerTest : public MultiplayerManagerTest {
protected:
    // The bridge is handed over when an engine is constructed, so the fixture's engine has to be
    // replaced. The console refers to the engine and therefore goes first and is made again last.
    // The raw pointer is taken before the move, because ownership passes to the engine. Scenes and
    // settings belonged to the old engine and are set again before any scene loads.
    QuorellManagerTest() {
        EngineServices s;
        auto java = std::make_unique<test::RecordingJavaBridge>(calls);
        bridge = java.get();
        s.bridge = std::move(java);
        console.reset();
        engine.reset();
        engine = std::make_unique<Engine>(std::move(s));
        registerScenes(*engine);
        test::registerServicesScene(*engine);
        engine->setSetting("analytics.pluginClass", "org.varno.Analytics");
        engine->setSetting("analytics.applicationId", "zpjacqds");
        engine->setSetting("analytics.storeName", "shop");
        console = std::make_unique<Console>(*engine, *this, out, err);
        log::takeRecent();
    }

    std::vector<std::string> calls;
    test::RecordingJavaBridge* bridge = nullptr;
};

// References are numbered as handed out: #1 is the plugin class, #2 its instance, #3 the player
// class and #4 the activity. Both class references are released after use, while #2 is kept
// because every later event is called on it.
TEST_F(QuorellManagerTest, ThePluginIsSetUpOnceAndGetsEveryEventAsThreeStrings) {
    start();
    manager().RecordEvent("GamePlay", "Mode", "Normal");
    load(test::kServicesScene);  // a copy: no second "Game_Open"
    step();

    EXPECT_EQ(calls, (std::vector<std::string>{
                         "findClass org.varno.Analytics",
                         "callStatic #1 instance",
                         std::string("findClass ") + JavaBridge::kPlayerClass,
                         "getStatic #3 currentActivity",
                         "release #3",
                         "call #2 mInit #4 \"zpjacqds\"",
                         "release #1",
                         "call #2 recordEvent \"Game_Open\" \"storename\" \"shop\"",
                         "call #2 recordEvent \"GamePlay\" \"Mode\" \"Normal\"",
                     }));
    // The constructor line appears once in spite of the second scene load, followed by one line
    // for each of the two events.
    EXPECT_EQ(log::takeRecent(), (std::vector<std::string>{"PelumoAndroid: Constructor Called",
                                                           "PelumoAndroid: recordEvent Called",
                                                           "PelumoAndroid: recordEvent Called"}));
}

TEST_F(QuorellManagerTest, AFailureOnTheJavaSideReleasesTheClassAndLosesOnlyTheEvent) {
    // Set before start(), since the plugin is set up during launch.
    bridge->failOn = "mInit";
    start();

    // The release of the plugin class being the last call shows two things: the class is freed on
    // the failure path too, and no event is sent to a plugin whose setup failed.
    EXPECT_EQ(calls.back(), "release #1");
    ASSERT_NE(MultiplayerManager::Instance(), nullptr);
    const std::vector<std::string> lines = log::takeRecent();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "PelumoAndroid: Constructor Called");
    // The error line names the event that was lost, and the manager above is still alive.
    EXPECT_NE(lines[1].find("Game_Open"), std::string::npos) << lines[1];
}

TEST_F(QuorellManagerTest, TheActivityClassIsReleasedAlsoWhenItsFieldFails) {
    bridge->failOn = "currentActivity";
    // GetActivity() is called directly without starting the scene, so the player class is the
    // first reference handed out and has number 1 here.
    EXPECT_THROW(QuorellManager::GetActivity(*bridge), JavaError);
    EXPECT_EQ(calls.back(), "release #1");
}

}  // namespace
}  // namespace varno
