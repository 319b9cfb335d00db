/*
 * Runs the menu with a Java bridge that records its calls, and checks what sharing and starting a
 * drive ask of the Java side. The fixture replaces the engine built by its base with one that owns
 * the bridge. Tests open the menu, empty the record, click, and compare the calls made since.
 */
#include <regex>

#include "menu/MenuFixture.h"
#include "services/ServicesTestSupport.h"

namespace varno::test {
namespace {

// The menu on a phone: the Java side is there and records what the game asks of it.
class MenuAndroidTest : public MenuFixture {
protected:
    MenuAndroidTest() {
        EngineServices s;
        auto java = std::make_unique<RecordingJavaBridge>(calls);
        bridge = java.get();
        s.bridge = std::move(java);
        // The console refers to the engine, so it goes first and is rebuilt last. The new engine
        // starts without the scenes, settings and clock time given to the old one, so they are set
        // again here.
        console.reset();
        engine.reset();
        engine = std::make_unique<Engine>(std::move(s));
        registerScenes(*engine);
        engine->setSetting("share.storeLink", "https://varno.example.com/get");
        engine->setSetting("analytics.pluginClass", "org.varno.Analytics");
        engine->clock().set(kNow);
        console = std::make_unique<Console>(*engine, *this, out, err);
    }

    // The calls since the last look, with reference numbers left out.
    std::vector<std::string> takeCalls() {
        std::vector<std::string> lines;
        for (const std::string& c : calls)
            lines.push_back(std::regex_replace(c, std::regex("#[0-9]+"), "#"));
        calls.clear();
        return lines;
    }

    std::vector<std::string> calls;
    // Not owned: the engine's services hold the bridge, and this pointer only lets a test set
    // failOn.
    RecordingJavaBridge* bridge = nullptr;
};

TEST_F(MenuAndroidTest, ShareSendsATextIntentWithTheSubjectAndTheStoreLink) {
    openReturningMenu();
    // Drops the calls made while the menu opened, so that the list below holds just those of the
    // click.
    takeCalls();
    click("Share");
    const std::vector<std::string> expected = {
        "findClass android.content.Intent",
        "newObject #",
        "getStatic # ACTION_SEND",
        "call # setAction #",
        "call # setType \"text/plain\"",
        "getStatic # EXTRA_SUBJECT",
        "call # putExtra # \"VARNO\"",
        "getStatic # EXTRA_TEXT",
        "call # putExtra # \"Hey! Check out this awesome car game: https://varno.example.com/get\"",
        std::string("findClass ") + JavaBridge::kPlayerClass,
        "getStatic # currentActivity",
        "call # startActivity #",
        "release #",
        "release #",
    };
    EXPECT_EQ(takeCalls(), expected);
    EXPECT_EQ(engine->clipboard, "") << "the clipboard is the desktop's stand-in";
    EXPECT_EQ(message(), "");
}

TEST_F(MenuAndroidTest, AFailureOnTheJavaSideIsLoggedAndTheClassesAreReleased) {
    openReturningMenu();
    takeCalls();
    // Empties the log, so a matching line found later must come from this click.
    log::takeRecent();
    bridge->failOn = "startActivity";
    click("Share");
    const std::vector<std::string> got = takeCalls();
    // Without two entries, the index size() - 2 below would wrap around.
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[got.size() - 2], "release #");
    EXPECT_EQ(got.back(), "release #");
    bool logged = false;
    for (const std::string& line : log::takeRecent())
        logged = logged || line.find("sharing failed") != std::string::npos;
    EXPECT_TRUE(logged);
    // A further frame in scene 0 shows that the menu keeps running after the failure.
    step();
    EXPECT_EQ(get("@scene.index"), "0");
}

TEST_F(MenuAndroidTest, StartingADriveRecordsTheGamePlayEvent) {
    openReturningMenu();
    takeCalls();
    click("PlayButton");
    step(1, kMenuFrame);
    EXPECT_EQ(takeCalls(),
              (std::vector<std::string>{"call # recordEvent \"GamePlay\" \"Mode\" \"Normal\""}));
}

}  // namespace
}  // namespace varno::test
