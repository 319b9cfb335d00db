#pragma once
// The game's two scenes, registered under their build indices.
#include "menu/SceneIndices.h"

namespace varno {

class Engine;

void registerScenes(Engine& engine);

void buildMenuScene(Engine& engine);
void buildGameplayScene(Engine& engine);

}  // namespace varno
