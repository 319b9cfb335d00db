/*
 * Gives the engine one builder function per scene index, so registering builds nothing itself.
 */
#include "scenes/Scenes.h"

#include "platform/Engine.h"

namespace varno {

void registerScenes(Engine& engine) {
    engine.registerScene(kMenuScene, buildMenuScene);
    engine.registerScene(kGameplayScene, buildGameplayScene);
}

}  // namespace varno
