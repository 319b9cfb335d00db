#pragma once
// Builds the engine the game runs in, windowed or headless: the profile file, the seed, the
// scenes, and the settings the game's classes read.
#include <memory>
#include <stdexcept>
#include <string>

#include "app/CommandLine.h"
#include "app/EngineSetup.h"
#include "app/Settings.h"
#include "platform/Engine.h"

namespace varno {

// The exit status of a run whose progress could not all be saved at exit.
constexpr int kExitProgressLost = 4;

// The game cannot start on its profile: another running copy owns it (exit status 3), or the path
// cannot be a profile (status 2). what() is the one line to show.
class ProfileRefused : public std::runtime_error {
public:
    ProfileRefused(const std::string& line, int exitCode)
        : std::runtime_error(line), exitCode_(exitCode) {}
    int exitCode() const { return exitCode_; }

private:
    int exitCode_;
};

// Throws ProfileRefused when the profile cannot be opened for this run.
std::unique_ptr<Engine> makeGameEngine(const CommandLine& cli, const Settings& settings);

// The last commit of the profile at exit: `exitCode` as it is when everything is saved (the loss
// is then said in one line on the log), else kExitProgressLost unless it already tells a failure.
int finishProfile(Engine& engine, int exitCode);

}  // namespace varno
