#pragma once
// The game's two scenes by build index: 0 the menu, 1 the gameplay scene.

namespace varno {

class Engine;

constexpr int kMenuScene = 0;
constexpr int kGameplayScene = 1;

void registerScenes(Engine& engine);

void buildMenuScene(Engine& engine);
void buildGameplayScene(Engine& engine);

}  // namespace varno
