/*
 * Builds a headless engine with default settings on a given profile and feeds it text as a console
 * script. The fixed script of menu, drive and results goes through run() like any other lines, so
 * its result is the console's own. objectsOffTheMap() asks the engine's objects directly, without
 * the console.
 */
#include "reliability/HostileGame.h"

#include <cmath>

#include "app/GameSetup.h"

namespace varno::test {
namespace {

CommandLine headless(const std::string& profile) {
    CommandLine cli;
    cli.headless = true;
    cli.profile = profile;
    return cli;
}

// The drive's countdown runs out by itself; its frames are long to keep the test short.
constexpr const char* kMenuDriveAndResults =
    "clock set 300000000\n"
    "scene 0\n"
    "step 10\n"
    "scene 1\n"
    "step 30\n"
    "click $TaptoStart\n"
    "until CarMovement.startRun == false 6000 0.05\n"
    "click $no_continue\n"
    "expect $ResultsPanel.activeInHierarchy == true\n"
    "step 10\n"
    "click $HomeButton\n"
    "step 10\n"
    "expect @scene.index == 0\n";

bool finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// Members are built in the order of their declaration: the engine and both streams exist before
// the console that is given them, and are destroyed after it.
HostileGame::HostileGame(const std::string& profile)
    : engine_(makeGameEngine(headless(profile), Settings{})),
      console_(std::make_unique<Console>(*engine_, *this, out_, err_)) {}

int HostileGame::run(const std::string& lines) {
    std::istringstream in(lines);
    return console_->runScript(in);
}

int HostileGame::playMenuDriveAndResults() {
    return run(kMenuDriveAndResults);
}

std::string HostileGame::objectsOffTheMap() const {
    std::string names;
    for (const GameObject* o : engine_->objects())
        if (!o->destroyed() && o->activeInHierarchy() && !finite(o->position()))
            names += (names.empty() ? "" : ", ") + o->name;
    return names;
}

}  // namespace varno::test
