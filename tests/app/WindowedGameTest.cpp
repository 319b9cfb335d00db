// The windowed game run for real under Xvfb (or with no display at all through SDL's offscreen
// driver): the menu and a drive are drawn and saved, and the pictures are not blank.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/ProfileTestFiles.h"
#include "support/VirtualScreen.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace varno::test {
namespace {

// Runs the game executable as a child process through the shell, then judges it by its exit code,
// its captured output and the image files it leaves. Each test passes script or frame arguments to
// varno(), which must run before windowless() or expectAPicture(), since both read what that run
// wrote. look() reduces an image to its size, a count of coarse colours and a brightness spread,
// so the checks need no reference image.
struct Picture {
    int width = 0, height = 0;
    std::size_t colours = 0;  // distinct colours, to 4 bits a channel
    double spread = 0.0;      // standard deviation of the brightness
};

Picture look(const std::string& path) {
    Picture p;
    int channels = 0;
    // The final 3 forces three channels whatever the file holds, which the stride of 3 below
    // relies on.
    unsigned char* pixels = stbi_load(path.c_str(), &p.width, &p.height, &channels, 3);
    // An unreadable file leaves colours and spread at 0, so it fails the checks in
    // expectAPicture().
    if (!pixels) return p;
    std::set<int> colours;
    double sum = 0.0, squares = 0.0;
    const std::size_t count =
        static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height);
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* c = pixels + i * 3;
        // Packs the top four bits of each channel into one 12-bit key: (255, 128, 16) gives 0xF81.
        // Near-identical shades count once.
        colours.insert((c[0] >> 4) << 8 | (c[1] >> 4) << 4 | (c[2] >> 4));
        const double y = 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2];
        sum += y;
        squares += y * y;
    }
    stbi_image_free(pixels);
    const double mean = sum / static_cast<double>(count);
    p.colours = colours.size();
    // Variance as the mean square less the squared mean; half black and half white gives 127.5.
    // Rounding can take a flat picture just below zero, where the root would be NaN, hence the
    // clamp.
    p.spread = std::sqrt(std::max(0.0, squares / static_cast<double>(count) - mean * mean));
    return p;
}

class WindowedGame : public ::testing::Test {
protected:
    // Runs the windowed varno with its own profile and settings; the exit code.
    int varno(const std::string& args) {
        const bool xvfb = std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
        const std::string display =
            xvfb ? onVirtualScreen(dir.file("Xauthority")) : "SDL_VIDEODRIVER=offscreen ";
        // The leading assignments reach only this command. Output and errors share out.txt, which
        // each run overwrites.
        const std::string command = "ALSOFT_DRIVERS=null " + display + "'" + VARNO_EXE +
                                    "' --profile '" + dir.file("profile.db") + "' --settings '" +
                                    dir.file("settings.json") + "' " + args + " > '" +
                                    dir.file("out.txt") + "' 2>&1";
        const int status = std::system(command.c_str());
        // The raw wait status is not the exit code; -1 stands for a shell that did not exit
        // normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    bool windowless() const {
        return readBytes(dir.file("out.txt")).find("this build has no window") != std::string::npos;
    }
    void expectAPicture(const std::string& name) {
        const Picture p = look(dir.file(name));
        EXPECT_EQ(p.width, 1280) << name;
        EXPECT_EQ(p.height, 720) << name;
        EXPECT_GT(p.colours, 60u) << name << " has the colours of a drawn picture";
        EXPECT_GT(p.spread, 12.0) << name << " is not one flat colour";
    }
    TempDir dir;
};

TEST_F(WindowedGame, TheMenuAndADriveAreDrawnAndSaved) {
    writeBytes(dir.file("script.txt"),
               "profile clear\n"
               "scene 0\n"
               "step 240\n"
               "screenshot " +
                   dir.file("menu.png") +
                   "\n"
                   "scene 1\n"
                   "step 30\n"
                   "click $TaptoStart\n"
                   "step 240\n"
                   "screenshot " +
                   dir.file("drive.png") + "\n");
    const int exit = varno("--script '" + dir.file("script.txt") + "'");
    // Skips only when the run failed and said why; other failures reach the assertion, which
    // prints the output.
    if (exit != 0 && windowless()) GTEST_SKIP() << "this build has no window";
    ASSERT_EQ(exit, 0) << readBytes(dir.file("out.txt"));
    expectAPicture("menu.png");
    expectAPicture("drive.png");
}

TEST_F(WindowedGame, TheLastFrameIsSavedAfterTheFramesAskedFor) {
    const int exit = varno("--frames 20 --screenshot '" + dir.file("last.png") + "'");
    if (exit != 0 && windowless()) GTEST_SKIP() << "this build has no window";
    ASSERT_EQ(exit, 0) << readBytes(dir.file("out.txt"));
    expectAPicture("last.png");
}

TEST_F(WindowedGame, AScreenshotThatCannotBeWrittenEndsTheScriptWithAReason) {
    writeBytes(dir.file("script.txt"), "scene 0\nstep 2\nscreenshot /nonexistent/dir/x.png\n");
    const int exit = varno("--script '" + dir.file("script.txt") + "'");
    // A failing exit is expected here, so the message alone decides the skip.
    if (windowless()) GTEST_SKIP() << "this build has no window";
    EXPECT_EQ(exit, 2) << readBytes(dir.file("out.txt"));
    EXPECT_NE(readBytes(dir.file("out.txt")).find("line 3: cannot write"), std::string::npos)
        << readBytes(dir.file("out.txt"));
}

}  // namespace
}  // namespace varno::test
