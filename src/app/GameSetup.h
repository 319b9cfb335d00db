#pragma once
// Builds the engine the game runs in, windowed or headless: the profile file, the seed, the
// scenes, and the settings the game's classes read.
#include <memory>

#include "app/CommandLine.h"
#include "app/Settings.h"
#include "platform/Engine.h"

namespace varno {

std::unique_ptr<Engine> makeGameEngine(const CommandLine& cli, const Settings& settings);

// Whether the local ad network fills interstitials from the start: always headless, as the
// console promises; in the window only when the settings turn them on.
bool interstitialsFilled(const CommandLine& cli, const Settings& settings);

// Hands the outside-service identifiers to the engine, where the game's classes read them.
void publishSettings(Engine& engine, const Settings& settings);

// The settings the running game reads (identifiers of outside services, options).
const Settings& gameSettings();

}  // namespace varno
