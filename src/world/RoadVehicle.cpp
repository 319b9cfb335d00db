/*
 * Gives road vehicles their shared steps: sliding sideways, turning the body into the slide,
 * paying the player for a kill and leaving the road. A traffic car passes the angle from
 * slideToward on to slideYaw, and its end goes through explode, which borrows a blast from the
 * generator's pool. The null checks let these steps run without a car or a generator.
 */
#include "world/RoadVehicle.h"

#include <array>
#include <cmath>

#include "platform/Pool.h"
#include "world/TrafficGenerator.h"

namespace varno {

float farEdgeOf(const TrafficGenerator* trafic) {
    return trafic ? trafic->farEdge : TrafficGenerator::kFarEdge;
}

void creditKill(CarMovement* car) {
    if (!car) return;
    car->SetMissionKill();
    car->coinCount += 1;
    car->SetCoinText();
}

// At a sidespeed of 1 and 60 frames a second a step is about 0.017, well inside the 0.1 band, so
// the slide settles without swinging past its target.
float slideToward(float& pos, float finalPos, float sidespeed, float dt) {
    if (std::abs(finalPos - pos) <= 0.1f) return 0.0f;
    const bool right = finalPos > pos;
    pos += right ? sidespeed * dt : -sidespeed * dt;
    return right ? 6.0f : -6.0f;
}

Quat slideYaw(float degrees) {
    static const std::array<float, 3> angles = {0.0f, 6.0f, -6.0f};
    static const std::array<Quat, 3> turns = {eulerRotation(Vec3(0.0f, angles[0], 0.0f)),
                                              eulerRotation(Vec3(0.0f, angles[1], 0.0f)),
                                              eulerRotation(Vec3(0.0f, angles[2], 0.0f))};
    for (std::size_t i = 0; i < angles.size(); ++i)
        if (sameBits(degrees, angles[i])) return turns[i];
    return eulerRotation(Vec3(0.0f, degrees, 0.0f));
}

void explode(GameObject& vehicle, TrafficGenerator* trafic, bool noblast) {
    if (!noblast && trafic)
        if (GameObject* blast = firstFree(trafic->trafficBlastList)) {
            blast->setPosition(vehicle.position());
            blast->setActive(true);
        }
    vehicle.setActive(false);
}

}  // namespace varno
