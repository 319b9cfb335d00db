#pragma once
// The game's two scenes by build index, for the game classes that load one and the scenes that
// register them: 0 the menu, 1 the gameplay scene.

namespace varno {

constexpr int kMenuScene = 0;
constexpr int kGameplayScene = 1;

}  // namespace varno
