#pragma once
// Builders of the gameplay scene's parts; buildGameplayScene calls them in order.
namespace varno {

class Engine;
class CarMovement;

// The player's car (tag "mycar") with its models, effects, effect templates and sounds.
CarMovement& buildPlayerCar(Engine& engine);
// The drive's HUD on the 1280 x 720 canvas, wired to the car.
void buildHud(Engine& engine, CarMovement& car);
// The purchase panel's options, the pause control, and the continue, results and pause panels
// and the ad cover, wired to the car.
void buildDrivePanels(Engine& engine, CarMovement& car);
// The road: scenery segments that leapfrog each other and clock the traffic.
void buildRoad(Engine& engine);
// The generator (tag "trafficmanager") with its vehicle, pickup and blast templates.
void buildTrafficGenerator(Engine& engine);
// The follow camera (tag "MainCamera") with the siren's audio source, following `car`.
void buildCamera(Engine& engine, CarMovement* car);
// The checkpoint gate that meets the car at each checkpoint.
void buildCheckpointGate(Engine& engine);

// The live broadcast: the news helicopter, its overlay and the marker circle, wired to the car.
void buildLiveBroadcast(Engine& engine, CarMovement& car);

}  // namespace varno
