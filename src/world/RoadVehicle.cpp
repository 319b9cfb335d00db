#include "world/RoadVehicle.h"

#include <array>
#include <cmath>

#include "platform/Pool.h"
#include "world/TrafficGenerator.h"

namespace varno {

void creditKill(CarMovement* car) {
    if (!car) return;
    car->SetMissionKill();
    car->coinCount += 1;
    car->SetCoinText();
}

float slideToward(float& pos, float finalPos, float sidespeed, float dt) {
    if (std::abs(finalPos - pos) <= 0.1f) return 0.0f;
    const bool right = finalPos > pos;
    pos += right ? sidespeed * dt : -sidespeed * dt;
    return right ? 6.0f : -6.0f;
}

namespace {

// slideToward's three angles, turned once before the game starts: asked every frame by every
// vehicle, they are read without a check that they were made.
const std::array<float, 3> kSlideAngles = {0.0f, 6.0f, -6.0f};
const std::array<Quat, 3> kSlideTurns = {eulerRotation(Vec3(0.0f, kSlideAngles[0], 0.0f)),
                                         eulerRotation(Vec3(0.0f, kSlideAngles[1], 0.0f)),
                                         eulerRotation(Vec3(0.0f, kSlideAngles[2], 0.0f))};

}  // namespace

const Quat* madeSlideYaw(float degrees) {
    for (std::size_t i = 0; i < kSlideAngles.size(); ++i)
        if (sameBits(degrees, kSlideAngles[i])) return &kSlideTurns[i];
    return nullptr;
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
