#pragma once
// The engine the game runs in, on whichever store and services the program hands it (the
// desktop's files, the browser's storage): the scenes, the seed, and the settings the game's
// classes read.
#include <memory>

#include "app/CommandLine.h"
#include "app/Settings.h"
#include "platform/Engine.h"

namespace varno {

std::unique_ptr<Engine> makeEngine(EngineServices services, const Settings& settings);

// Hands the outside-service identifiers to the engine, where the game's classes read them.
void publishSettings(Engine& engine, const Settings& settings);

// Whether the local ad network fills interstitials from the start: always headless, as the
// console promises; in a window or a page only when the settings turn them on.
bool interstitialsFilled(const CommandLine& cli, const Settings& settings);

// The settings the running game reads (identifiers of outside services, options).
const Settings& gameSettings();

}  // namespace varno
