// The desktop options as the program hands them to the game and reads them back: what it
// published reads back the same, and a value it cannot read keeps the one it had.
#include "app/DesktopOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameFixture.h"

namespace varno::test {
namespace {

class DesktopOptionsTest : public GameFixture {};

TEST_F(DesktopOptionsTest, WhatIsPublishedReadsBack) {
    for (const DesktopOptions& o : {DesktopOptions{}, DesktopOptions{0.3f, 0.0f, true, true},
                                    DesktopOptions{1.0f, 0.7f, false, true}}) {
        publishDesktopOptions(*engine, o);
        // The fallback carries the opposite of both published flags, so a flag that was not read
        // back would show up as a difference instead of passing by luck.
        EXPECT_EQ(
            desktopOptionsOf(*engine, DesktopOptions{0.5f, 0.5f, !o.fullscreen, !o.frameTime}), o);
    }
}

TEST_F(DesktopOptionsTest, AValueThatCannotBeReadKeepsTheOneBefore) {
    const DesktopOptions before{0.4f, 0.6f, true, false};
    struct Case {
        const char* key;
        const char* text;
        DesktopOptions read;
    };
    // Unreadable text, including "nan" and the empty string, leaves the old value. A number
    // outside the range is readable and gets clamped: 7 becomes 1 and -2 becomes 0. Flags take
    // "true" but not "yes".
    const std::vector<Case> cases = {
        {"desktop.effects", "loud", before},
        {"desktop.effects", "", before},
        {"desktop.effects", "nan", before},
        {"desktop.effects", "7", {1.0f, 0.6f, true, false}},
        {"desktop.engine", "-2", {0.4f, 0.0f, true, false}},
        {"desktop.fullscreen", "yes", before},
        {"desktop.frameTime", "true", {0.4f, 0.6f, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.text);
        // Publishing again wipes the text left by the previous row, so each row differs from
        // `before` in one key only.
        publishDesktopOptions(*engine, before);
        engine->setSetting(c.key, c.text);
        EXPECT_EQ(desktopOptionsOf(*engine, before), c.read);
    }
}

TEST_F(DesktopOptionsTest, TheSettingsFileAndTheCommandLineSetWhatTheGameStartsWith) {
    Settings s;
    s.effectsVolume = 0.2f;
    s.engineVolume = 0.9f;
    s.window.frameTime = true;
    // Fullscreen comes from the second argument, the volumes and the frame time display from the
    // settings. Default settings must also give default options, so the defaults of both types
    // have to agree.
    EXPECT_EQ(desktopOptionsOf(s, true), (DesktopOptions{0.2f, 0.9f, true, true}));
    EXPECT_EQ(desktopOptionsOf(Settings{}, false), DesktopOptions{});
}

}  // namespace
}  // namespace varno::test
