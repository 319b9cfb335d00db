/*
 * Runs the game without a window until a script ends, a frame limit is reached or the engine asks
 * to quit. With a script, the console steps frames through HeadlessHost; without one, the menu
 * scene is loaded and a loop steps it at a fixed sixtieth of a second, letting the autopilot act
 * before each frame. Both paths end in finishProfile, which makes the last commit and settles the
 * exit code.
 */
#include "app/HeadlessRunner.h"

#include <iostream>
#include <optional>

#include "app/Autopilot.h"
#include "app/Console.h"
#include "app/GameSetup.h"
#include "scenes/Scenes.h"

namespace varno {
namespace {

constexpr float kFrameDt = 1.0f / 60.0f;

class HeadlessHost : public ConsoleHost {
public:
    HeadlessHost(Engine& engine, long frameLimit, const KeyBindings& keys)
        : engine_(engine), limit_(frameLimit), keys_(keys) {}
    void stepFrame(float dt) override {
        // With a limit of 3, a fourth step does nothing, whoever asks for it.
        if (finished()) return;
        keys_.beginFrame(engine_);
        engine_.frame(dt);
        ++frames_;
    }
    bool screenshot(const std::string&, std::string& error) override {
        error = "screenshot needs the windowed game (run without --headless)";
        return false;
    }
    bool finished() const override { return limit_ >= 0 && frames_ >= limit_; }
    KeyRouting& keys() override { return keys_; }

private:
    Engine& engine_;
    long limit_;
    long frames_ = 0;
    KeyRouting keys_;
};

}  // namespace

int runHeadless(const CommandLine& cli, const Settings& settings) {
    auto engine = makeGameEngine(cli, settings);
    HeadlessHost host(*engine, cli.frames, settings.keys);
    if (!cli.script.empty()) {
        Console console(*engine, host, std::cout, std::cerr);
        return finishProfile(*engine, console.runScriptFile(cli.script));
    }
    std::optional<Autopilot> autopilot;
    if (cli.autopilot) autopilot.emplace(*engine, cli.seed);
    engine->loadScene(kMenuScene);
    // A negative frame limit never finishes the host, so then only quitRequested ends this loop.
    while (!host.finished() && !engine->quitRequested) {
        if (autopilot) autopilot->beforeFrame();
        host.stepFrame(kFrameDt);
    }
    return finishProfile(*engine, 0);
}

}  // namespace varno
