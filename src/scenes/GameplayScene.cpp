#include "platform/Engine.h"
#include "scenes/Scenes.h"
#include "scenes/Services.h"
#include "scenes/gameplay/GameplayParts.h"
#include "scenes/gameplay/MissionParts.h"

namespace varno {

// The drive: the player's car and its HUD, the road with its scenery, the traffic generator and
// its templates, the camera. Each part of the scene has its own builder in src/scenes/gameplay/.
void buildGameplayScene(Engine& engine) {
    buildServices(engine);
    CarMovement& car = buildPlayerCar(engine);
    buildHud(engine, car);
    buildMissionTrackers(engine);  // before the panels, which draw over the mission box
    buildDrivePanels(engine, car);
    buildRoad(engine);
    buildTrafficGenerator(engine);
    buildCamera(engine, &car);
    buildCheckpointGate(engine);
    buildLiveBroadcast(engine, car);
    buildMissionResultText(engine);
}

}  // namespace varno
