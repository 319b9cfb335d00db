#include "world/RoadVehicle.h"

#include <cmath>

#include "platform/Pool.h"
#include "world/TrafficGenerator.h"

namespace varno {

namespace {

// The step along the forward of rotation r, as translate turns it: the identity turn is skipped
// where it gives the step back bit for bit (no -0 and nothing infinite or NaN in it).
Vec3 forwardStep(const Quat& r, float distance) {
    const Vec3 step(0.0f, 0.0f, distance);
    const bool upright = sameFloatBits(r, Quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (upright && std::isfinite(distance) && !sameFloatBits(distance, -0.0f)) return step;
    return r * step;
}

}  // namespace

void placeAndAdvance(GameObject& vehicle, const Vec3& at, float distance) {
    if (vehicle.parent()) {
        vehicle.setPosition(at);
        vehicle.translate(Vec3(0.0f, 0.0f, distance), Space::Self);
        return;
    }
    vehicle.setLocalPosition(at + forwardStep(vehicle.localRotation(), distance));
}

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
    vehicle.setActive(false);
}

}  // namespace varno
