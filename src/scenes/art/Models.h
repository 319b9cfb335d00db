#pragma once
// Every model of the game, built by code. Sizes follow scenes/Meshes.h.
#include "platform/art/Mesh.h"

namespace varno::art {

// Garage cars, facing +z.
Mesh muscleCar();
Mesh ponyCar();
Mesh coupe();
Mesh wedgeSupercar();
Mesh hypercar();

// Traffic and police.
Mesh sedan();
Mesh van();
Mesh pickupTruck();
Mesh boxTruck();
Mesh policeCar();
Mesh looseTyre();

// Power vehicles.
Mesh monsterTruck();
Mesh tank();
Mesh bike();
Mesh jet();

// The news helicopter, its rotor and the marker it asks the car to stay in.
Mesh helicopter();
Mesh rotor();
Mesh liveCircle();

// Pickups. Power pickups by power-vehicle index: 0 monster truck, 1 tank, 2 bike, 3 jet.
Mesh coin();
Mesh energy();
Mesh powerPickup(int vehicle);

// Road and scenery.
Mesh roadSegment();
Mesh countrySet();
Mesh citySet();
Mesh desertSet();
Mesh snowSet();
Mesh transitionArch();
Mesh checkpointGate();

// Effects.
Mesh blast();
Mesh spark();
Mesh coinBurst();
Mesh energyBurst();
Mesh speedLines();
Mesh turboFlames();
Mesh tankShot();

// Menu.
Mesh showroom();

// Drawn for a name no model has.
Mesh missingModel();

}  // namespace varno::art
