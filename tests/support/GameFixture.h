#pragma once
// A headless game for tests: an engine with a memory profile, the game's scenes registered, and
// the console at hand.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/Console.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "scenes/Scenes.h"

namespace varno::test {

class GameFixture : public ::testing::Test, public ConsoleHost {
protected:
    GameFixture() {
        log::setQuiet(true);
        engine = std::make_unique<Engine>();
        registerScenes(*engine);
        console = std::make_unique<Console>(*engine, *this, out, err);
    }

    void load(int buildIndex) { engine->loadScene(buildIndex); }
    void step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) stepFrame(dt);
    }
    // Runs console lines; returns what they printed on standard output.
    std::string run(const std::string& lines) {
        out.str({});
        err.str({});
        std::istringstream in(lines);
        lastResult = console->runScript(in);
        return out.str();
    }
    std::string get(const std::string& path) {
        std::string s = run("get " + path);
        if (!s.empty() && s.back() == '\n') s.pop_back();
        return s;
    }
    template <class T>
    T& find() {
        for (GameObject* o : engine->objects())
            if (auto* t = o->getComponent<T>()) return *t;
        ADD_FAILURE() << "no component of the asked class in the scene";
        throw std::runtime_error("component missing");
    }

    // As the game's hosts run a frame: the held keys first.
    void stepFrame(float dt) override {
        keys().beginFrame(*engine);
        engine->frame(dt);
    }
    bool screenshot(const std::string&, std::string& error) override {
        error = "no screenshots in tests";
        return false;
    }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<Console> console;
    std::ostringstream out, err;
    int lastResult = 0;
};

}  // namespace varno::test
