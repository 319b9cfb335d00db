#pragma once
// The templates the traffic generator copies into its pools. Templates are built inactive, so a
// pool's copies run no life cycle (and no timed switch-off) before their first use.
namespace varno {

class Engine;
class TrafficGenerator;

// The four traffic cars, the police car and the blast.
void addVehicleTemplates(Engine& engine, TrafficGenerator& generator);
// The coin row, the energy pickup and the four power pickups.
void addPickupTemplates(Engine& engine, TrafficGenerator& generator);

}  // namespace varno
