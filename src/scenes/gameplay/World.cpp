#include "driving/CameraMovement.h"
#include "driving/CheckPointScript.h"
#include "platform/Engine.h"
#include "platform/Model.h"
#include "scenes/GameplaySettings.h"
#include "scenes/Meshes.h"
#include "scenes/gameplay/GameplayParts.h"
#include "scenes/gameplay/WorldTemplates.h"
#include "world/TrafficGenerator.h"

namespace varno {
namespace {

// The camera rests behind the car (z -5) on the road's centre line, looking down the road.
constexpr Vec3 kCameraStart{0.0f, 3.3f, -7.15f};
// The camera sits 3.3 above the road and only about 3 behind the car: looking 20 degrees down
// through a 66 degree view keeps the whole car in the lower part of the picture.
constexpr float kCameraPitch = 20.0f;  // degrees down
constexpr float kCameraFieldOfView = 66.0f;
// The lens looks from behind the camera's place, along its line of sight: the follow camera keeps
// its depth and centre line, and the picture holds the whole car in the outer lanes too, clear of
// the steering controls in the bottom corners.
constexpr Vec3 kLensOffset{0.0f, 0.0f, -3.0f};
constexpr Vec3 kGateStart{0.0f, 0.001f, 995.0f};

}  // namespace

void buildTrafficGenerator(Engine& engine) {
    GameObject& manager = engine.createObject("TrafficManager");
    manager.tag = "trafficmanager";
    auto& generator = manager.addComponent<TrafficGenerator>();
    generator.poolAmount = gameplay::kPoolAmount;
    generator.poolAmount1 = gameplay::kCoinRowPool;
    generator.policesiren = AudioClip{"sfx.siren"};
    addVehicleTemplates(engine, generator);
    addPickupTemplates(engine, generator);
}

// The camera carries the audio source on which the generator plays the siren.
void buildCamera(Engine& engine, CarMovement* car) {
    GameObject& camera = engine.createObject("Main Camera");
    camera.tag = "MainCamera";
    camera.setLocalPosition(kCameraStart);
    camera.setEulerAngles(Vec3(kCameraPitch, 0.0f, 0.0f));
    GameObject& lens = engine.createObject("CameraLens", &camera);
    lens.setLocalPosition(kLensOffset);
    lens.addComponent<Camera>().fieldOfView = kCameraFieldOfView;
    camera.addComponent<AudioSource>();
    auto& follow = camera.addComponent<CameraMovement>();
    follow.shakeAmount = gameplay::kShakeAmount;
    follow.decreaseFactor = gameplay::kDecreaseFactor;
    follow.car = car;
}

void buildCheckpointGate(Engine& engine) {
    GameObject& gate = engine.createObject("CheckpointGate");
    gate.setLocalPosition(kGateStart);
    gate.addComponent<Model>().mesh = meshes::kGate;
    gate.addComponent<CheckPointScript>();
}

}  // namespace varno
