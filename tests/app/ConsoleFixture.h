#pragma once
// The console on a plain engine with the test's own scenes:
//   0: "Board" (tag "board", ConsoleProbe) with child "Knob"; widgets "Score" (Label), "Bar"
//      (Slider 0..60 at 30), "Icon" (Image), "Tiles" (Grid), "Anim" (Animator), "Speaker"
//      (AudioSource); controls "PlayButton" (down, up, click), "OtherButton" (up, click),
//      "Locked" (not interactable), "Hidden" (inactive), "TwoButtons" (two buttons, the second
//      clicks; ConsoleProbe.buttons), "HomeButton" (loads scene 1).
//   1: "Far" (ConsoleProbe titled "far").
//   2: "Sleeper" (inactive, ConsoleProbe titled "asleep"), "Awake" (ConsoleProbe titled "awake"),
//      two objects named "Twin" tagged "twin", the first inactive.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/Console.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace varno::test {

void registerConsoleScenes(Engine& engine);

class ConsoleTest : public ::testing::Test, public ConsoleHost {
protected:
    ConsoleTest() {
        log::setQuiet(true);
        registerConsoleScenes(engine);
    }
    ~ConsoleTest() override { log::setQuiet(false); }

    // Runs a script; the exit code it would end the process with.
    int run(const std::string& script) {
        out.str({});
        err.str({});
        std::istringstream in(script);
        return console.runScript(in);
    }
    // What `get PATH` prints, without the newline; fails the test when the line is refused.
    std::string get(const std::string& path) {
        const int code = run("get " + path);
        EXPECT_EQ(code, 0) << "get " << path << ": " << err.str();
        std::string s = out.str();
        if (!s.empty() && s.back() == '\n') s.pop_back();
        return s;
    }

    void stepFrame(float dt) override {
        engine.frame(dt);
        ++framesStepped;
        lastDt = dt;
    }
    bool screenshot(const std::string&, std::string& error) override {
        error = "screenshot needs the windowed game";
        return false;
    }

    Engine engine;
    std::ostringstream out, err;
    Console console{engine, *this, out, err};
    int framesStepped = 0;
    float lastDt = 0.0f;
};

}  // namespace varno::test
