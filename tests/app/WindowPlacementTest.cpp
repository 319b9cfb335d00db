// The real window under a bare X server (Xvfb, no window manager): F11 and Alt+Enter go full
// screen and back with the whole window drawn each way, and what the player did to the window
// is remembered in the settings file, which is rewritten only when something changed; so are
// the settings panel's choices.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include <stb/stb_image.h>
#include <nlohmann/json.hpp>

#include "platform/ProfileTestFiles.h"
#include "support/VirtualScreen.h"

namespace varno::test {
namespace {

// Starts the real game as a child process on a virtual screen, lets a script press its keys, and
// judges the run by its exit code, its screenshots and the settings file it leaves. play() writes
// the script, runs the game and keeps its output, which output() and windowless() read afterwards.
// Files live in a folder owned by the test, so a second play() in the same test is the game's next
// start with the settings and profile of the last. A test is skipped when xvfb-run is not
// installed or when the failed run reports a build with no window.
struct Shot {
    int width = 0, height = 0;
    bool cornersDrawn = false;  // the loading backdrop reaches every corner: none is black
};

// An image that cannot be read comes back with cornersDrawn false, so the caller's check fails
// instead of passing on nothing.
Shot look(const std::string& path) {
    Shot s;
    int channels = 0;
    // The last argument forces three channels whatever the file holds, and the offset in dark
    // relies on it: in an 800 pixel wide picture, pixel (1, 1) starts at byte (800 + 1) * 3 =
    // 2403.
    unsigned char* p = stbi_load(path.c_str(), &s.width, &s.height, &channels, 3);
    if (!p) return s;
    const auto dark = [&](int x, int y) {
        const unsigned char* c = p + (static_cast<std::size_t>(y) * s.width + x) * 3;
        // The sum is 0 only for pure black, so a very dark backdrop still counts as drawn.
        return c[0] + c[1] + c[2] == 0;
    };
    // The corners are probed one pixel in from the edge: for 1280x720 that is x 1 and 1278, y 1
    // and 718.
    const int r = s.width - 2, b = s.height - 2;
    s.cornersDrawn = !dark(1, 1) && !dark(r, 1) && !dark(1, b) && !dark(r, b);
    stbi_image_free(p);
    return s;
}

// Writing into a file keeps its inode, while renaming a new file over it brings another. That
// reveals a rewrite even when the text is the same. A missing file gives 0.
ino_t inodeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

class WindowPlacement : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running.
        if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
            GTEST_SKIP() << "xvfb-run is not installed";
    }
    // Plays the script in the windowed game on a 1280x720 Xvfb screen; the exit code.
    int play(const std::string& script) {
        writeBytes(dir.file("script.txt"), script);
        // The shell changes into the test's folder first, so the script, the screenshots and
        // out.txt all resolve there. The null driver lets OpenAL Soft run without a sound device,
        // and both output streams go to out.txt, which each run overwrites.
        const std::string command = "cd '" + dir.path() + "' && ALSOFT_DRIVERS=null " +
                                    onVirtualScreen(dir.file("Xauthority")) + "'" + VARNO_EXE +
                                    "' --profile '" + dir.file("profile.db") + "' --settings '" +
                                    settings() + "' --script script.txt > out.txt 2>&1";
        const int status = std::system(command.c_str());
        // A shell that did not exit normally gives -1, which cannot be taken for the 0 of a good
        // run.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string settings() const { return dir.file("settings.json"); }
    std::string output() const { return readBytes(dir.file("out.txt")); }
    // Needs a finished play(), since it searches that run's output.
    bool windowless() const {
        return output().find("this build has no window") != std::string::npos;
    }

    TempDir dir;
};

TEST_F(WindowPlacement, BothKeysGoFullScreenAndBackWithTheWholeWindowDrawn) {
    writeBytes(settings(), R"({"window": {"width": 800, "height": 450}})");
    // The steps after each key give the window frames in which to change size before it is
    // measured. The loading screen is expected to stay away because a plain Return on the menu
    // would open it: with Alt held, the key must not reach the menu as well.
    const int exit = play(
        "profile clear\nscene 0\nstep 10\n"
        "key F11\nstep 5\nexpect @screen.width == 1280\nexpect @screen.height == 720\n"
        "screenshot f11-full.png\n"
        "key F11\nstep 5\nexpect @screen.width == 800\nexpect @screen.height == 450\n"
        "screenshot f11-back.png\n"
        "key \"Left Alt\" down\nkey Return\nkey \"Left Alt\" up\nstep 5\n"
        "expect @screen.width == 1280\nexpect $LoadingScreen.activeInHierarchy == false\n"
        "screenshot alt-full.png\n"
        "key \"Right Alt\" down\nkey Return\nkey \"Right Alt\" up\nstep 5\n"
        "expect @screen.width == 800\nscreenshot alt-back.png\n");
    // The message excuses only a failed run; any other failure is reported with the game's output.
    if (exit != 0 && windowless()) GTEST_SKIP() << "this build has no window";
    ASSERT_EQ(exit, 0) << output();
    struct Case {
        const char* file;
        int width, height;
    };
    for (const Case& c : {Case{"f11-full.png", 1280, 720}, Case{"f11-back.png", 800, 450},
                          Case{"alt-full.png", 1280, 720}, Case{"alt-back.png", 800, 450}}) {
        SCOPED_TRACE(c.file);
        const Shot s = look(dir.file(c.file));
        EXPECT_EQ(s.width, c.width);
        EXPECT_EQ(s.height, c.height);
        EXPECT_TRUE(s.cornersDrawn) << "part of the window is left undrawn";
    }
}

// The file starts with a volume, a vsync choice and a key the game does not own, to show that
// saving merges into what is there. The run ends in full screen, so the saved size must be the
// window's 800x450 and not the screen's 1280x720.
TEST_F(WindowPlacement, WhatThePlayerChangedIsRememberedAndNothingElseTouched) {
    writeBytes(
        settings(),
        R"({"audio": {"volume": 0.5}, "window": {"width": 800, "height": 450, "vsync": false}, "mine": 1})");
    const int exit = play("profile clear\nscene 0\nstep 5\nkey F11\nstep 5\n");
    if (exit != 0 && windowless()) GTEST_SKIP() << "this build has no window";
    ASSERT_EQ(exit, 0) << output();
    const nlohmann::json saved = nlohmann::json::parse(readBytes(settings()));
    EXPECT_EQ(saved["window"]["fullscreen"], true);
    EXPECT_EQ(saved["window"]["width"], 800) << "the size before full screen";
    EXPECT_EQ(saved["window"]["height"], 450);
    // The position was not in the file before. Only its type is checked, as the value depends on
    // where the screen put the window.
    EXPECT_TRUE(saved["window"]["x"].is_number_integer());
    EXPECT_EQ(saved["window"]["vsync"], false);
    EXPECT_EQ(saved["audio"]["volume"], 0.5);
    EXPECT_EQ(saved["mine"], 1);

    // The next start opens full screen as left; a run that changes nothing writes nothing.
    const ino_t before = inodeOf(settings());
    const std::string text = readBytes(settings());
    ASSERT_EQ(play("scene 0\nstep 5\nexpect @screen.width == 1280\n"), 0) << output();
    EXPECT_EQ(inodeOf(settings()), before) << "the file was replaced";
    EXPECT_EQ(readBytes(settings()), text);

    // This start opens full screen, so a single F11 leaves it and has to restore the remembered
    // width of 800.
    ASSERT_EQ(play("scene 0\nstep 5\nkey F11\nstep 5\nexpect @screen.width == 800\n"), 0)
        << output();
    EXPECT_EQ(nlohmann::json::parse(readBytes(settings()))["window"]["fullscreen"], false);
}

// F11 gives the game something to save, yet it must not overwrite text it cannot parse. The run
// still succeeds, and the output says that the file was left alone.
TEST_F(WindowPlacement, ASettingsFileThatIsNotJsonIsLeftAsItIs) {
    writeBytes(settings(), "{ not json");
    const int exit = play("scene 0\nstep 5\nkey F11\nstep 5\n");
    if (exit != 0 && windowless()) GTEST_SKIP() << "this build has no window";
    ASSERT_EQ(exit, 0) << output();
    EXPECT_EQ(readBytes(settings()), "{ not json");
    EXPECT_NE(output().find("left as it is"), std::string::npos) << output();
}

TEST_F(WindowPlacement, TheSettingsPanelsChoicesAreKeptInTheSettingsFile) {
    writeBytes(settings(), R"({"mine": {"kept": true}})");
    // The script waits for the splash to go before it clicks. Effects go down once and engine
    // twice, which tells the two settings apart.
    const int exit = play(
        "profile clear\nscene 0\nuntil $GarageSplash.activeInHierarchy == false 600\n"
        "click $OpenSettings\nclick $EffectsDown\nclick $EngineDown\nclick $EngineDown\n"
        "click $FrameTime\nclick $FullScreen\nstep 3\nexpect @screen.width == 1280\n");
    if (exit != 0 && windowless()) GTEST_SKIP() << "this build has no window";
    ASSERT_EQ(exit, 0) << output();
    const nlohmann::json saved = nlohmann::json::parse(readBytes(settings()));
    // One click takes 0.1 off a full 1.0, two clicks take 0.2. The comparison is exact, so the
    // file must hold 0.9 itself and not a float's nearest value widened to a double.
    EXPECT_EQ(saved["audio"]["effects"], 0.9);
    EXPECT_EQ(saved["audio"]["engine"], 0.8);
    EXPECT_EQ(saved["window"]["frameTime"], true);
    EXPECT_EQ(saved["window"]["fullscreen"], true);
    EXPECT_EQ(saved["mine"]["kept"], true);

    // The next start shows them as left, and F3 turns the frame time off again.
    ASSERT_EQ(play("scene 0\nuntil $GarageSplash.activeInHierarchy == false 600\n"
                   "click $OpenSettings\nexpect $EngineBar.value == 0.8\n"
                   "expect $FrameTimeState.text == ON\nexpect $FullScreenState.text == ON\n"
                   "key F3\nstep\nexpect $FrameTimeState.text == OFF\n"),
              0)
        << output();
    // The key changes the same setting as the panel's switch, so its choice has to reach the file
    // too.
    EXPECT_EQ(nlohmann::json::parse(readBytes(settings()))["window"]["frameTime"], false);
}

}  // namespace
}  // namespace varno::test
