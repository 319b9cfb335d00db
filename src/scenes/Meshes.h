#pragma once
// Names of the procedural models that scene objects carry (Model::mesh). The windowed front end
// builds each from its name at start-up. Sizes are in world units; lanes are 1.4 wide, x lateral,
// y up, +z ahead of the car, every model's origin at the centre of its footprint on the ground.
namespace varno::meshes {

// Garage cars, about 0.95 wide, 0.6 tall, 2.0 long.
inline constexpr const char* kDodge = "car.dodge";        // muscle car
inline constexpr const char* kMustang = "car.mustang";    // pony car
inline constexpr const char* kCamaro = "car.camaro";      // coupe
inline constexpr const char* kLamb = "car.lamb";          // wedge supercar
inline constexpr const char* kBuggati = "car.buggati";    // hypercar
// Power vehicles.
inline constexpr const char* kMonster = "power.monster";  // monster truck, 1.3 x 1.4 x 2.4
inline constexpr const char* kTank = "power.tank";        // tank with turret and barrel, 1.3 x 1 x 2.6
inline constexpr const char* kBike = "power.bike";        // motorbike with rider, 0.5 x 1.1 x 1.8
inline constexpr const char* kJet = "power.jet";          // jet flying at y 0.8, 2.4 wide x 3 long
// Traffic, 1.0 wide.
inline constexpr const char* kSedan = "traffic.sedan";    // 2.0 long
inline constexpr const char* kVan = "traffic.van";        // 2.3 long, 1.1 tall
inline constexpr const char* kPickup = "traffic.pickup";  // 2.3 long
inline constexpr const char* kTruck = "traffic.truck";    // bus or truck, 3.4 long, 1.5 tall
inline constexpr const char* kPolice = "police";          // police car with light bar, 2.1 long
inline constexpr const char* kTyre = "tyre";              // 0.34 across, axle along x
// Air.
inline constexpr const char* kHelicopter = "helicopter";        // body, 3 long
inline constexpr const char* kRotor = "helicopter.rotor";       // blades, spun about y
inline constexpr const char* kLiveCircle = "live.circle";       // marker ring on the road, 1.2 across
// Pickups, about 0.6 across, floating at their origin.
inline constexpr const char* kCoin = "pickup.coin";
inline constexpr const char* kEnergy = "pickup.energy";
inline constexpr const char* kMonsterPickup = "pickup.monster";
inline constexpr const char* kTankPickup = "pickup.tank";
inline constexpr const char* kBikePickup = "pickup.bike";
inline constexpr const char* kJetPickup = "pickup.jet";
// Road and scenery: one segment is 35 long (z from -17.5 to 17.5 about its origin).
inline constexpr const char* kRoad = "road.segment";      // five lanes, x -3.5 .. 3.5, dashes, edges, rails
inline constexpr const char* kCountry = "env.country";    // fields, trees, fences both sides of the road
inline constexpr const char* kCity = "env.city";          // buildings, street lights
inline constexpr const char* kDesert = "env.desert";      // sand, rocks, cacti
inline constexpr const char* kSnow = "env.snow";          // snow, pines
inline constexpr const char* kTransition = "env.transition";  // an arch or sign marking a change of set
inline constexpr const char* kGate = "gate.checkpoint";   // spans the road, x -4 .. 4, 3 tall
// Effects (animated by the front end from the time since their object was switched on).
inline constexpr const char* kBlast = "fx.blast";
inline constexpr const char* kSpark = "fx.spark";
inline constexpr const char* kCoinBurst = "fx.coinburst";
inline constexpr const char* kEnergyBurst = "fx.energyburst";
inline constexpr const char* kSpeedEffect = "fx.speed";    // speed lines round the car
inline constexpr const char* kTurboEffect = "fx.turbo";    // exhaust flames
inline constexpr const char* kTankShot = "fx.tankshot";
// Menu.
inline constexpr const char* kShowroom = "menu.showroom";  // turntable and backdrop for the garage

}  // namespace varno::meshes
