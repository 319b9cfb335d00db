#pragma once
// Builders of the gameplay scene's parts; buildGameplayScene calls them in order.
namespace varno {

class Engine;
class CarMovement;

// The player's car (tag "mycar") with its models, effects, effect templates and sounds.
CarMovement& buildPlayerCar(Engine& engine);
// The drive's HUD on the 1280 x 720 canvas, wired to the car.
void buildHud(Engine& engine, CarMovement& car);

}  // namespace varno
