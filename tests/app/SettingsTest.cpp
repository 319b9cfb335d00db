/*
 * Checks how the settings JSON becomes a Settings value, and how that value and the environment
 * are used at start. Loading hands back three things together: the settings, one message about
 * faults, and a separate warning about unknown keys. A fault does not stop the load: a bad key
 * falls back to its own default, an unusable file to all of them. The tests mostly build the
 * expected Settings from the defaults, change the few members a case is about and compare the
 * whole, so a stray change elsewhere also fails. Tests that need files write them into a folder
 * made afresh for each test.
 */
#include "app/Settings.h"

#include "app/GameSetup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/EnvironmentVariable.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace varno {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name together keep tests that run at the same time in
        // separate processes out of each other's folders.
        dir_ = fs::temp_directory_path() /
               ("varno-settings-" + std::to_string(::getpid()) + "-" + info->name());
        // Clears what an aborted run with the same process id may have left, since one test counts
        // the files in this folder.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The name is the same on each call, so a later write replaces the earlier file and a loop
    // over cases leaves just one file behind.
    std::string write(const std::string& text) const {
        const fs::path path = dir_ / "settings.json";
        // Binary mode keeps the bytes as given, which the cases with a byte order mark and invalid
        // UTF-8 depend on. The temporary stream closes here, so the file is complete before its
        // path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    fs::path dir_;
};

// Stream buffer iterators do not skip white space, so the result can be compared byte for byte
// with the text written.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Having no settings file is a normal start, not a fault, so the message stays empty.
TEST_F(SettingsTest, MissingFileGivesDefaultsWithoutMessage) {
    const SettingsLoad load = loadSettings((dir_ / "absent.json").string());
    EXPECT_EQ(load.message, "");
    EXPECT_EQ(load.settings, Settings{});
    EXPECT_FALSE(fs::exists(dir_ / "absent.json")) << "loading must not create the file";
}

TEST_F(SettingsTest, DefaultsAreTheDesktopOptionsAndTheGameIdentifiers) {
    const Settings settings;
    EXPECT_EQ(settings.window.width, 1280);
    EXPECT_EQ(settings.window.height, 720);
    EXPECT_FALSE(settings.window.fullscreen);
    EXPECT_TRUE(settings.window.vsync);
    EXPECT_EQ(settings.volume, 1.0f);
    EXPECT_EQ(settings.keys.left, (std::vector<std::string>{"Left", "A"}));
    EXPECT_EQ(settings.keys.right, (std::vector<std::string>{"Right", "D"}));
    EXPECT_EQ(settings.keys.pause, (std::vector<std::string>{"Escape", "P"}));
    EXPECT_EQ(settings.keys.confirm, (std::vector<std::string>{"Space", "Return"}));
    EXPECT_EQ(settings.analytics.applicationId, "zpjacqds");
    // These identifiers only have to be filled in; their exact text is not pinned here, unlike the
    // application id above.
    for (const std::string* id :
         {&settings.ads.interstitialUnit, &settings.ads.rewardedUnit,
          &settings.ads.videoInterstitialUnit, &settings.ads.bannerUnit,
          &settings.services.leaderboardId, &settings.services.achievements.distance,
          &settings.services.achievements.destroyer, &settings.services.achievements.coins,
          &settings.services.achievements.allCars, &settings.services.achievements.level,
          &settings.analytics.storeName, &settings.analytics.pluginClass,
          &settings.share.storeLink}) {
        EXPECT_FALSE(id->empty());
    }
}

TEST_F(SettingsTest, EveryKeyIsRead) {
    const std::string path = write(R"({
        "ads": {"interstitial": "i1", "rewarded": "r1", "videoInterstitial": "v1", "banner": "b1"},
        "services": {"leaderboard": "lb",
                     "achievements": {"distance": "a1", "destroyer": "a2", "coins": "a3",
                                      "allCars": "a4", "level": "a5"}},
        "analytics": {"storeName": "shop", "pluginClass": "org.x.Plugin", "applicationId": "app"},
        "share": {"storeLink": "https://example.org/varno"},
        "window": {"width": 800, "height": 600, "fullscreen": true, "vsync": false},
        "audio": {"volume": 0.25},
        "keys": {"left": ["J"], "right": ["L", "Right"], "pause": ["Q"], "confirm": ["Return"]}
    })");
    Settings expected;
    // The braces fill members by position, as in width, height, fullscreen, vsync below, so
    // reordering members in these structs changes what this test expects.
    expected.ads = {"i1", "r1", "v1", "b1"};
    expected.services = {"lb", {"a1", "a2", "a3", "a4", "a5"}};
    expected.analytics = {"shop", "org.x.Plugin", "app"};
    expected.share.storeLink = "https://example.org/varno";
    expected.window = {800, 600, true, false};
    expected.volume = 0.25f;
    expected.keys = {{"J"}, {"L", "Right"}, {"Q"}, {"Return"}};

    const SettingsLoad load = loadSettings(path);
    EXPECT_EQ(load.message, "");
    EXPECT_EQ(load.settings, expected);
}

// Interstitials are a setting of the windowed game, off unless asked for; headless runs keep the
// console's fill of both kinds.
TEST_F(SettingsTest, WindowedInterstitialsAreOffUntilTheSettingTurnsThemOn) {
    EXPECT_FALSE(Settings{}.ads.windowedInterstitials);
    const SettingsLoad on = loadSettings(write(R"({"ads": {"windowedInterstitials": true}})"));
    EXPECT_EQ(on.message, "");
    EXPECT_TRUE(on.settings.ads.windowedInterstitials);

    struct Case {
        bool headless, setting, filled;
    };
    // The columns are headless, setting, filled. Headless runs fill whatever the setting says;
    // windowed ones follow it.
    const Case cases[] = {
        {true, false, true}, {true, true, true}, {false, false, false}, {false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.headless ? "headless" : "windowed") +
                     (c.setting ? ", on" : ", off"));
        CommandLine cli;
        cli.headless = c.headless;
        cli.profile = (dir_ / "profile.db").string();
        Settings settings;
        settings.ads.windowedInterstitials = c.setting;
        // The rule is checked twice: as a function on its own, and below through an engine built
        // from the same options, so a setting that is decided rightly but not passed on to the ads
        // also fails.
        EXPECT_EQ(interstitialsFilled(cli, settings), c.filled);
        const auto engine = makeGameEngine(cli, settings);
        const auto* ads = dynamic_cast<LocalAds*>(&engine->ads());
        ASSERT_NE(ads, nullptr);
        const auto interstitial = engine->ads().createInterstitial("unit");
        interstitial->loadAd(AdRequest{});
        // The ad is asked for its state only after update has moved the ads' time on by 2, so a
        // load that takes a while can end first.
        engine->ads().update(2.0f);
        EXPECT_EQ(interstitial->isLoaded(), c.filled);
    }
}

TEST_F(SettingsTest, LimitValuesAndUnknownKeysAreAccepted) {
    struct Case {
        std::string json;
        std::function<void(Settings&)> expect;
    };
    // Holds both ends of each range: 1 and 16384 for a size, 0 and 1 for the volume. A volume of 1
    // equals the default whether written as 1 or 1.0, so those cases expect no change. An empty
    // banner is a value of its own and replaces the default, and a leading UTF-8 byte order mark
    // is skipped.
    const std::vector<Case> cases = {
        {R"({"window": {"width": 1, "height": 16384}})",
         [](Settings& s) { s.window.width = 1, s.window.height = 16384; }},
        {R"({"audio": {"volume": 0}})", [](Settings& s) { s.volume = 0.0f; }},
        {R"({"audio": {"volume": 1}})", [](Settings&) {}},
        {R"({"audio": {"volume": 1.0}})", [](Settings&) {}},
        {R"({"ads": {"banner": ""}})", [](Settings& s) { s.ads.bannerUnit = ""; }},
        {R"({"colour": "red", "window": {"title": 3, "width": 900}, "ads": {"extra": []}})",
         [](Settings& s) { s.window.width = 900; }},
        {R"({})", [](Settings&) {}},
        {"\xEF\xBB\xBF{\"audio\": {\"volume\": 0.5}}", [](Settings& s) { s.volume = 0.5f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Settings expected;
        c.expect(expected);
        const SettingsLoad load = loadSettings(write(c.json));
        EXPECT_EQ(load.message, "");
        EXPECT_EQ(load.settings, expected);
    }
}

// A file that cannot be taken as a whole gives every default and names the file and the fault.
TEST_F(SettingsTest, UnusableFileGivesDefaultsAndNamesTheFault) {
    struct Case {
        std::string text;
        std::string fault;
    };
    // The first six do not parse; the last three are valid JSON with something other than an
    // object at the top. Good values ahead of the fault are dropped too: the volume of 0.5 before
    // the trailing word does not survive.
    const std::vector<Case> cases = {
        {"window = 800x600", "is not valid JSON"},
        {R"({"window": {"width": 800)", "is not valid JSON"},
        {R"({"window": {"width": 800,}})", "is not valid JSON"},
        {"", "is not valid JSON"},
        {"{\"ads\": {\"banner\": \"\xFF\xFE\"}}", "is not valid JSON"},
        {R"({"audio": {"volume": 0.5}} trailing)", "is not valid JSON"},
        {R"([{"window": {"width": 800}}])", "does not hold a JSON object"},
        {R"("settings")", "does not hold a JSON object"},
        {"null", "does not hold a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string path = write(c.text);
        const SettingsLoad load = loadSettings(path);
        EXPECT_THAT(load.message, HasSubstr(path));
        EXPECT_THAT(load.message, HasSubstr(c.fault));
        // The message has to stay on one line, even when the file's text spans several.
        EXPECT_THAT(load.message, Not(HasSubstr("\n")));
        EXPECT_EQ(load.settings, Settings{});
    }
}

TEST_F(SettingsTest, ParseFaultSaysWhere) {
    const SettingsLoad load = loadSettings(write("{\n  \"window\": {\"width\": 800\n"));
    EXPECT_THAT(load.message, HasSubstr("line 3"));
    EXPECT_THAT(load.message, Not(HasSubstr("json.exception")));
}

TEST_F(SettingsTest, PathThatIsNotAFileGivesDefaultsAndAMessage) {
    // The folder itself is given as the path. It exists, so unlike a missing file it earns a
    // message.
    const SettingsLoad load = loadSettings(dir_.string());
    EXPECT_THAT(load.message, HasSubstr(dir_.string()));
    EXPECT_THAT(load.message, HasSubstr("not a regular file"));
    EXPECT_EQ(load.settings, Settings{});
}

TEST_F(SettingsTest, OversizedFileIsRefused) {
    // 2 << 20 is 2097152 characters of padding. The text is valid JSON and its one key is merely
    // unknown, so size is the only ground for refusing it.
    const std::string path = write("{\"pad\": \"" + std::string(2 << 20, 'x') + "\"}");
    const SettingsLoad load = loadSettings(path);
    EXPECT_THAT(load.message, HasSubstr("too large"));
    EXPECT_EQ(load.settings, Settings{});
}

// One bad key keeps its default; the good key beside it is still taken.
TEST_F(SettingsTest, BadKeyKeepsItsDefaultAndTheRestIsRead) {
    struct Case {
        std::string member;
        std::string path;
    };
    // The sizes 0 and 16385 lie just outside the range, and 18446744073709551615 is the largest
    // unsigned 64-bit number, which must not wrap into an accepted value. A section of the wrong
    // type is reported by its own name, once for all its members. One bad entry spoils a whole key
    // list: with Escape and 3 the default pause keys stay, not Escape alone.
    const std::vector<Case> cases = {
        {R"("window": {"width": -5})", "window.width"},
        {R"("window": {"width": 0})", "window.width"},
        {R"("window": {"height": 16385})", "window.height"},
        {R"("window": {"height": 18446744073709551615})", "window.height"},
        {R"("window": {"width": 800.5})", "window.width"},
        {R"("window": {"width": "800"})", "window.width"},
        {R"("window": {"fullscreen": "yes"})", "window.fullscreen"},
        {R"("window": {"vsync": 1})", "window.vsync"},
        {R"("window": [800, 600])", "window"},
        {R"("audio": {"volume": 1.5})", "audio.volume"},
        {R"("audio": {"volume": -0.1})", "audio.volume"},
        {R"("audio": {"volume": "loud"})", "audio.volume"},
        {R"("audio": 0.5)", "audio"},
        {R"("ads": {"banner": 42})", "ads.banner"},
        {R"("ads": {"rewarded": null})", "ads.rewarded"},
        {R"("ads": {"windowedInterstitials": "on"})", "ads.windowedInterstitials"},
        {R"("services": {"leaderboard": ["lb"]})", "services.leaderboard"},
        {R"("services": {"achievements": "all"})", "services.achievements"},
        {R"("services": {"achievements": {"level": {}}})", "services.achievements.level"},
        {R"("analytics": {"applicationId": 7})", "analytics.applicationId"},
        {R"("keys": {"left": []})", "keys.left"},
        {R"("keys": {"right": [""]})", "keys.right"},
        {R"("keys": {"pause": ["Escape", 3]})", "keys.pause"},
        {R"("keys": {"confirm": "Space"})", "keys.confirm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        // Places the bad member after a good storeLink in one object, so the comparison shows both
        // that the bad key kept its default and that the good one was taken.
        const std::string path =
            write(R"({"share": {"storeLink": "https://kept.example"}, )" + c.member + "}");
        Settings expected;
        expected.share.storeLink = "https://kept.example";

        const SettingsLoad load = loadSettings(path);
        EXPECT_EQ(load.settings, expected);
        EXPECT_THAT(load.message, HasSubstr(path));
        // The words after the path fix where it ends: a fault in window.width would contain
        // window, but not "window should be".
        EXPECT_THAT(load.message, HasSubstr(c.path + " should be"));
        EXPECT_THAT(load.message, Not(HasSubstr("\n")));
    }
}

TEST_F(SettingsTest, FaultShowsTheValueGiven) {
    const SettingsLoad load = loadSettings(write(R"({"window": {"width": -5}})"));
    // The message gives both the accepted range and the refused value, so the user can mend the
    // file from it alone.
    EXPECT_THAT(load.message, HasSubstr("window.width should be a whole number from 1 to 16384"));
    EXPECT_THAT(load.message, HasSubstr("-5"));
}

TEST_F(SettingsTest, SeveralFaultsAreListedInOneMessage) {
    const SettingsLoad load = loadSettings(write(R"({
        "window": {"width": -1, "height": 600},
        "audio": {"volume": 2},
        "keys": {"left": "A", "right": ["K"]}
    })"));
    // Only height and the right keys are good. Width, volume and the bare string for left keep
    // their defaults, and all three must turn up in the one message.
    Settings expected;
    expected.window.height = 600;
    expected.keys.right = {"K"};
    EXPECT_EQ(load.settings, expected);
    for (const char* path : {"window.width", "audio.volume", "keys.left"}) {
        EXPECT_THAT(load.message, HasSubstr(path));
    }
    EXPECT_THAT(load.message, Not(HasSubstr("window.height")));
    EXPECT_THAT(load.message, Not(HasSubstr("\n")));
}

TEST_F(SettingsTest, LoadingLeavesTheFileAndItsFolderUntouched) {
    // Covers the three ways a load can go: one bad key beside a good one, text that does not
    // parse, and a file without faults.
    for (const std::string text : {R"({"window": {"width": -5}, "audio": {"volume": 0.5}})",
                                   "{ not json", R"({"window": {"width": 640, "height": 480}})"}) {
        SCOPED_TRACE(text);
        const std::string path = write(text);
        // Taken after the write and before the load, so a rewrite with the very same bytes can
        // show in the time even though the content check passes.
        const fs::file_time_type before = fs::last_write_time(path);

        loadSettings(path);

        EXPECT_EQ(readBytes(path), text);
        EXPECT_EQ(fs::last_write_time(path), before);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
            << "loading must not leave a backup or a rewritten copy beside the file";
    }
}

TEST(SettingsPathTest, FollowsTheConfigDirectoryVariables) {
    struct Case {
        const char* configHome;
        const char* home;
        std::string expected;
    };
    // A trailing slash is not doubled. An empty or relative XDG_CONFIG_HOME counts as unset and
    // HOME takes over; with no absolute HOME either, the path is empty rather than relative to the
    // current directory. Null stands for an unset variable.
    const std::vector<Case> cases = {
        {"/cfg", "/home/ann", "/cfg/varno/settings.json"},
        {"/cfg/", "/home/ann", "/cfg/varno/settings.json"},
        {nullptr, "/home/ann", "/home/ann/.config/varno/settings.json"},
        {"", "/home/ann", "/home/ann/.config/varno/settings.json"},
        {"relative/cfg", "/home/ann", "/home/ann/.config/varno/settings.json"},
        {nullptr, nullptr, ""},
        {nullptr, "relative", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.configHome ? c.configHome : "(unset)") + " / " +
                     (c.home ? c.home : "(unset)"));
        // Both objects are named so that they live through the call below, which reads the two
        // variables.
        const EnvironmentVariable configHome("XDG_CONFIG_HOME", c.configHome);
        const EnvironmentVariable home("HOME", c.home);
        EXPECT_EQ(defaultSettingsPath(), c.expected);
    }
}

// Keys the game does not read are named by their dotted paths in a warning of their own; keys
// it reads, found or not, and the members of a value of the wrong type are not.
TEST_F(SettingsTest, UnknownKeysAreNamedInAWarning) {
    struct Case {
        std::string json;
        std::vector<std::string> named;
        std::vector<std::string> notNamed;
    };
    // Unknown keys are found at any depth shown here: top level, section and nested section. In
    // the last case width and keys are known but have the wrong type, which is a matter for the
    // message, so neither they nor the x inside width appear in the warning.
    const std::vector<Case> cases = {
        {R"({"colour": "red", "window": {"title": 3, "width": 900}, "ads": {"extra": []}})",
         {"colour", "window.title", "ads.extra"},
         {"window.width"}},
        {R"({"window": {"fulscreen": true}})", {"window.fulscreen"}, {}},
        {R"({"services": {"achievements": {"speed": "x", "coins": "c"}}})",
         {"services.achievements.speed"},
         {"coins"}},
        {R"({"window": {"width": {"x": 1}}, "keys": 5})", {}, {"window.width.x", "keys"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const std::string path = write(c.json);
        const SettingsLoad load = loadSettings(path);
        // An empty warning cannot name anything, so the notNamed list needs no check of its own
        // here.
        if (c.named.empty()) {
            EXPECT_EQ(load.unknownKeys, "");
            continue;
        }
        EXPECT_THAT(load.unknownKeys, HasSubstr(path));
        EXPECT_THAT(load.unknownKeys, HasSubstr("does not know"));
        for (const std::string& key : c.named)
            EXPECT_THAT(load.unknownKeys, HasSubstr(key));
        // The warning also contains the file's path, so a string listed here must not occur in the
        // folder name, which includes the test's name.
        for (const std::string& key : c.notNamed)
            EXPECT_THAT(load.unknownKeys, Not(HasSubstr(key)));
        EXPECT_THAT(load.unknownKeys, Not(HasSubstr("\n")));
    }
}

TEST_F(SettingsTest, FilesWithoutKeysToJudgeWarnOfNone) {
    // An array and broken text are faults of the whole file and belong in the message; with no
    // object to look through, there are no keys to warn about.
    for (const char* json : {"{}", "[1, 2]", "not json", R"({"audio": {"volume": 0.5}})"}) {
        SCOPED_TRACE(json);
        EXPECT_EQ(loadSettings(write(json)).unknownKeys, "");
    }
    EXPECT_EQ(loadSettings((dir_ / "missing.json").string()).unknownKeys, "");
}

// Tilt steering is for phones: off unless the settings turn it on; a wrong value keeps it off.
TEST(SettingsTiltTest, OffByDefaultAndReadFromControls) {
    const struct {
        const char* json;
        bool tilt;
        const char* message;  // a part of the message; empty for none
    } cases[] = {
        {R"({})", false, ""},
        {R"({"controls": {"tilt": true}})", true, ""},
        {R"({"controls": {"tilt": false}})", false, ""},
        {R"({"controls": {"tilt": "on"}})", false, "controls.tilt"},
        {R"({"controls": true})", false, "controls"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // parseSettings takes the text itself, so no file is needed; the second argument is the
        // name that goes with it.
        const SettingsLoad load = parseSettings(c.json, "settings.json");
        EXPECT_EQ(load.settings.tiltSteering, c.tilt);
        // Looks at the first character to see whether a message is expected. The empty case needs
        // its own branch, because searching for an empty string succeeds in any message and would
        // let an unexpected one pass.
        if (*c.message)
            EXPECT_NE(load.message.find(c.message), std::string::npos) << load.message;
        else
            EXPECT_EQ(load.message, "");
    }
}

}  // namespace
}  // namespace varno
