#pragma once
// Builds the engine the game runs in, windowed or headless: the profile file, the seed, the
// scenes, and the settings the game's classes read.
#include <memory>

#include "app/CommandLine.h"
#include "app/EngineSetup.h"
#include "app/Settings.h"
#include "platform/Engine.h"

namespace varno {

std::unique_ptr<Engine> makeGameEngine(const CommandLine& cli, const Settings& settings);

}  // namespace varno
