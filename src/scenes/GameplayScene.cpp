#include "platform/Engine.h"
#include "platform/Model.h"
#include "scenes/Scenes.h"

namespace varno {

void buildGameplayScene(Engine& engine) {
    GameObject& camera = engine.createObject("Main Camera");
    camera.tag = "MainCamera";
    camera.addComponent<Camera>();
}

}  // namespace varno
