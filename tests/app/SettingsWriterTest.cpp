// Writing the window's state back: the file is made when missing, replaced whole, keeps every
// other key in its order, reads back as what was written, and is never replaced when it is not
// a JSON object.
#include "app/SettingsWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/WindowSize.h"
#include "platform/ProfileTestFiles.h"

namespace varno {
namespace {

using ::testing::HasSubstr;

WindowSettings placedWindow() {
    WindowSettings w;
    w.width = 900;
    w.height = 500;
    w.placed = true;
    w.x = -20;
    w.y = 40;
    w.fullscreen = true;
    return w;
}

TEST(SettingsWriter, WhatIsWrittenReadsBackAndTheRestIsKept) {
    const test::TempDir dir;
    struct Case {
        const char* name;
        std::string before;  // empty: no file
        std::string after;   // what must be found in the file, in this order
    };
    const std::vector<Case> cases = {
        {"no file yet", "", R"("width": 900)"},
        {"other keys first, in their order",
         R"({"zeta": 1, "audio": {"volume": 0.5}, "window": {"vsync": false, "width": 1}})",
         R"("zeta": 1,)"},
        {"window not an object", R"({"window": 7})", R"("window": {)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case has no text, so the test makes no "sub" folder for it and the save itself
        // has to. A case with text placed before it would create the folder and hide that.
        const std::string path = dir.file(std::string("sub/") + c.name + ".json");
        if (!c.before.empty()) {
            std::filesystem::create_directories(dir.file("sub"));
            test::writeBytes(path, c.before);
        }
        std::string error;
        ASSERT_TRUE(saveWindowSettings(path, placedWindow(), error)) << error;
        const std::string text = test::readBytes(path);
        // The comma in the expected zeta text matters: it shows that another key still follows
        // zeta, so the rewrite has not moved it to the end.
        EXPECT_THAT(text, HasSubstr(c.after));
        const SettingsLoad load = loadSettings(path);
        EXPECT_EQ(load.message, "");
        EXPECT_EQ(load.settings.window.width, 900);
        EXPECT_EQ(load.settings.window.height, 500);
        EXPECT_TRUE(load.settings.window.placed);
        EXPECT_EQ(load.settings.window.x, -20);
        EXPECT_EQ(load.settings.window.y, 40);
        EXPECT_TRUE(load.settings.window.fullscreen);
        // No file ending in ".new-" and the process id may stay behind. The save runs in this same
        // process, so getpid() gives the id to look for.
        EXPECT_FALSE(std::filesystem::exists(path + ".new-" + std::to_string(::getpid())));
    }
    // The file name is built from the second case's name, so the two must change together. The
    // volume and vsync read here come from that case's own text, not from placedWindow.
    const SettingsLoad kept = loadSettings(dir.file("sub/other keys first, in their order.json"));
    EXPECT_EQ(kept.settings.volume, 0.5f);
    EXPECT_FALSE(kept.settings.window.vsync);
}

TEST(SettingsWriter, AFileItCannotTakeIsLeftUntouched) {
    const test::TempDir dir;
    // The first text does not parse. The other two are valid JSON but not objects, so they have no
    // keys to keep.
    for (const std::string& text :
         {std::string("{ broken"), std::string("[1, 2]"), std::string("\"x\"")}) {
        SCOPED_TRACE(text);
        const std::string path = dir.file("settings.json");
        test::writeBytes(path, text);
        std::string error;
        EXPECT_FALSE(saveWindowSettings(path, placedWindow(), error));
        EXPECT_THAT(error, HasSubstr(path));
        EXPECT_EQ(test::readBytes(path), text);
    }
    std::string error;
    EXPECT_FALSE(saveWindowSettings(dir.path(), placedWindow(), error)) << "a folder";
    EXPECT_THAT(error, HasSubstr(dir.path()));
}

TEST(SettingsReader, AWindowPositionNeedsBothGoodCoordinates) {
    const test::TempDir dir;
    struct Case {
        std::string json;
        bool placed;
        int x, y;
        // Whether the load must complain. A lone x is no fault and just leaves the window
        // unplaced, while a bad y is one and discards the good x too. The limit is inclusive:
        // 65536 and -65536 pass, 65537 does not.
        bool fault;
    };
    const std::vector<Case> cases = {
        {R"({"window": {"x": 10, "y": -5}})", true, 10, -5, false},
        {R"({"window": {"x": 10}})", false, 0, 0, false},
        {R"({"window": {"x": 10, "y": "top"}})", false, 0, 0, true},
        {R"({"window": {"x": 65537, "y": 0}})", false, 0, 0, true},
        {R"({"window": {"x": -65536, "y": 65536}})", true, -65536, 65536, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const std::string path = dir.file("settings.json");
        test::writeBytes(path, c.json);
        const SettingsLoad load = loadSettings(path);
        EXPECT_EQ(load.settings.window.placed, c.placed);
        EXPECT_EQ(load.settings.window.x, c.x);
        EXPECT_EQ(load.settings.window.y, c.y);
        EXPECT_EQ(!load.message.empty(), c.fault) << load.message;
    }
}

TEST(WindowSize, ASizeBeyondMemoryIsScaledDownInItsShape) {
    struct Case {
        WindowSize asked, given;
    };
    // 7680x4320 is 33177600 pixels, and so is 5760x5760, which is why the square shrinks to that.
    // 16384x1 stays as it is, because the limit is on the area and not on one side.
    const std::vector<Case> cases = {
        {{1280, 720}, {1280, 720}},    {{7680, 4320}, {7680, 4320}}, {{16384, 16384}, {5760, 5760}},
        {{16384, 9216}, {7680, 4320}}, {{16384, 1}, {16384, 1}},
    };
    for (const Case& c : cases) {
        const WindowSize got = withinMemory(c.asked);
        EXPECT_EQ(got, c.given) << c.asked.width << "x" << c.asked.height;
        // Widened before the multiplication, so the product is not worked out in int.
        EXPECT_LE(static_cast<long>(got.width) * got.height, kMaxWindowPixels);
    }
}

TEST(SettingsReader, TheSettingsPanelsChoicesAreRead) {
    const test::TempDir dir;
    const std::string path = dir.file("settings.json");
    test::writeBytes(path,
                     R"({"audio": {"effects": 0.3, "engine": 0}, "window": {"frameTime": true}})");
    const SettingsLoad good = loadSettings(path);
    EXPECT_EQ(good.message, "");
    EXPECT_EQ(good.unknownKeys, "");
    EXPECT_FLOAT_EQ(good.settings.effectsVolume, 0.3f);
    EXPECT_FLOAT_EQ(good.settings.engineVolume, 0.0f);
    EXPECT_TRUE(good.settings.window.frameTime);

    // A number out of range, a string and a number in place of a flag, all in one file: one load
    // has to report the three together instead of stopping at the first. The refused volumes come
    // out as 1 and the flag as false.
    test::writeBytes(path,
                     R"({"audio": {"effects": 2, "engine": "loud"}, "window": {"frameTime": 1}})");
    const SettingsLoad bad = loadSettings(path);
    EXPECT_THAT(bad.message, HasSubstr("audio.effects should be a number from 0 to 1, not 2"));
    EXPECT_THAT(bad.message, HasSubstr("audio.engine"));
    EXPECT_THAT(bad.message, HasSubstr("window.frameTime should be true or false"));
    EXPECT_FLOAT_EQ(bad.settings.effectsVolume, 1.0f);
    EXPECT_FLOAT_EQ(bad.settings.engineVolume, 1.0f);
    EXPECT_FALSE(bad.settings.window.frameTime);
}

}  // namespace
}  // namespace varno
