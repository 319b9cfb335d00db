/*
 * Credits the player's car for a kill, and swaps a destroyed vehicle for a pooled blast.
 */
#include "world/RoadVehicle.h"

#include "platform/Pool.h"
#include "world/TrafficGenerator.h"

namespace varno {

void creditKill(CarMovement* car) {
    if (!car) return;
    car->SetMissionKill();
    car->coinCount += 1;
    car->SetCoinText();
}

void explode(GameObject& vehicle, TrafficGenerator* trafic, bool noblast) {
    if (!noblast && trafic)
        if (GameObject* blast = firstFree(trafic->trafficBlastList)) {
            blast->setPosition(vehicle.position());
            blast->setActive(true);
        }
    // Runs even with no generator or no free blast; the vehicle then vanishes without one.
    vehicle.setActive(false);
}

}  // namespace varno
