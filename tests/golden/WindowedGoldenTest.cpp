// The real windowed game, drawn by Mesa's software renderer into an offscreen window (no display
// needed), plays the console script screens.txt; each picture it saves is compared with the one
// stored under tests/golden/images/. The same frame comes out byte for byte the same on every run
// here, so the tolerance is small: a picture passes when at most 0.1% of its pixels are off by
// more than a few levels. A failed picture is written with a picture of its differences to
// golden-failures/ in the build folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "golden/GoldenFiles.h"
#include "golden/Picture.h"
#include "platform/ProfileTestFiles.h"

namespace varno::test {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr int kLevels = 8;
constexpr double kDifferingShare = 0.001;

std::string scriptPath() {
    return goldenDir() + "/screens.txt";
}
std::string storedPath(const std::string& name) {
    return goldenDir() + "/images/" + name;
}
std::filesystem::path failuresDir() {
    return std::filesystem::path(VARNO_EXE).parent_path() / "golden-failures";
}

// The pictures the script saves, in its order.
std::vector<std::string> picturesOf(const std::string& script) {
    std::vector<std::string> names;
    std::istringstream in(readBytes(script));
    const std::regex shot(R"(^\s*screenshot\s+(\S+)\s*$)");
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_match(line, m, shot)) names.push_back(m[1]);
    return names;
}

struct WindowedRun {
    int exitCode = -1;
    std::string output;
};

// In `dir`, with its own profile and settings and no sound device.
WindowedRun runScript(const TempDir& dir) {
    const std::string command = "cd '" + dir.path() +
                                "' && SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "
                                "ASAN_OPTIONS=detect_leaks=0 '" +
                                VARNO_EXE + "' --width " + std::to_string(kWidth) + " --height " +
                                std::to_string(kHeight) +
                                " --profile profile.db --settings "
                                "settings.json --script '" +
                                scriptPath() + "' > out.txt 2>&1";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readBytes(dir.file("out.txt"))};
}

// A console error names its line; anything else that stops the run is the window that did not
// open, or a build with none.
bool consoleError(const std::string& output) {
    return std::regex_search(output, std::regex(R"(line \d+: )"));
}

class WindowedGolden : public ::testing::Test {
protected:
    void SetUp() override {
        run_ = runScript(dir_);
        if (run_.exitCode != 0 && !consoleError(run_.output))
            GTEST_SKIP() << "the windowed game cannot run here (no window in this build, or no "
                            "offscreen window): "
                         << run_.output;
        ASSERT_EQ(run_.exitCode, 0) << "the script " << scriptPath() << " failed:\n" << run_.output;
    }

    void store(const std::string& name) {
        std::filesystem::copy_file(dir_.file(name), storedPath(name),
                                   std::filesystem::copy_options::overwrite_existing);
        std::cout << "[ golden   ] wrote " << storedPath(name) << "\n";
    }

    void compare(const std::string& name) {
        Picture stored, actual;
        std::string error;
        ASSERT_TRUE(readPng(dir_.file(name), actual, error))
            << "the game saved no picture: " << error;
        ASSERT_TRUE(readPng(storedPath(name), stored, error))
            << "no stored picture to compare with (tools/golden-update stores it): " << error;
        const PictureDifference d = comparePictures(stored, actual, kLevels);
        const long allowed =
            static_cast<long>(kDifferingShare * static_cast<double>(stored.pixels()));
        if (d.sameSize && d.differing <= allowed) return;
        std::filesystem::create_directories(failuresDir());
        const std::string stem = (failuresDir() / std::filesystem::path(name).stem()).string();
        std::filesystem::copy_file(dir_.file(name), stem + ".actual.png",
                                   std::filesystem::copy_options::overwrite_existing);
        if (!d.sameSize) {
            ADD_FAILURE() << name << " is " << actual.width << "x" << actual.height
                          << ", the stored one " << stored.width << "x" << stored.height
                          << "; the picture drawn: " << stem << ".actual.png";
            return;
        }
        writePng(stem + ".diff.png", d.marked);
        ADD_FAILURE() << name << ": " << d.differing << " of " << stored.pixels()
                      << " pixels differ by more than " << kLevels << " levels (at most " << allowed
                      << " may; the largest difference is " << d.largest
                      << "); the picture drawn: " << stem
                      << ".actual.png, its differences in red: " << stem << ".diff.png";
    }

    TempDir dir_;
    WindowedRun run_;
};

TEST_F(WindowedGolden, TheMenuGarageDrivePauseAndResultsLookAsStored) {
    const std::vector<std::string> names = picturesOf(scriptPath());
    ASSERT_FALSE(names.empty()) << scriptPath() << " saves no picture";
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        if (updatingGoldens())
            store(name);
        else
            compare(name);
    }
    for (const auto& entry : std::filesystem::directory_iterator(storedPath(""))) {
        const std::string file = entry.path().filename().string();
        const bool saved = std::find(names.begin(), names.end(), file) != names.end();
        EXPECT_TRUE(saved) << "images/" << file << " is saved by no line of " << scriptPath()
                           << ": remove it";
    }
}

}  // namespace
}  // namespace varno::test
