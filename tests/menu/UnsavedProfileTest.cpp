/*
 * Runs the menu on a store that cannot save and checks, through a console script, that the warning
 * appears on the first opening and not on the second.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/Console.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "scenes/Scenes.h"

namespace varno::test {
namespace {

// The console needs a host to advance time; this one forwards each step to the engine and refuses
// screenshots. It keeps only a reference, so the engine must outlive it.
class NoFrames : public ConsoleHost {
public:
    explicit NoFrames(Engine& e) : engine(e) {}
    void stepFrame(float dt) override { engine.frame(dt); }
    bool screenshot(const std::string&, std::string& error) override {
        error = "none";
        return false;
    }
    Engine& engine;
};

// A profile with no file behind it: the game plays on from memory and says so once.
TEST(UnsavedProfileTest, ThePlayerIsToldOnceThatProgressCannotBeSaved) {
    log::setQuiet(true);
    EngineServices services;
    // Set before the services are moved into the engine, which takes them over.
    services.store = makeUnsavedStore();
    Engine engine(std::move(services));
    registerScenes(engine);
    NoFrames host(engine);
    std::ostringstream out, err;
    Console console(engine, host, out, err);
    // The 180 steps outlast the message, so its absence after reopening the scene proves it was
    // not shown again.
    std::istringstream first(
        "scene 0\nstep\nexpect $MsgPanel.active true\nexpect $MsgText.text \"Progress cannot be "
        "saved\"\nexpect @profile.coins 1000\nstep 180\nexpect $MsgPanel.active false\n"
        "scene 0\nstep\nexpect $MsgPanel.active false\n");
    EXPECT_EQ(console.runScript(first), 0) << err.str();
}

}  // namespace
}  // namespace varno::test
