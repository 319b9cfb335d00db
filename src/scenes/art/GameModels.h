#pragma once
// Every model the scenes name (scenes/Meshes.h), built by code.
#include "platform/art/ModelSet.h"

namespace varno::art {

// Builds every model; meant to run once, at start-up.
ModelSet gameModels();

}  // namespace varno::art
