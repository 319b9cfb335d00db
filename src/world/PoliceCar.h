#pragma once
// A pooled police car: enters behind the player, hovers around the player's speed, dodges what is
// close ahead, takes the player's lane once ahead, rams traffic, and is destroyed like traffic.
#include "platform/Component.h"
#include "platform/Math.h"

namespace varno {

class CarMovement;
class TrafficGenerator;
struct RaycastHit;

class PoliceCar final : public Behaviour {
    VARNO_CLASS(PoliceCar)
public:
    float speed = 0.0f;
    float finalSpeed = 8.0f;
    float finalPos = 0.0f;
    float pos = 0.0f;
    float sidespeed = 1.0f;
    float finalsidespeed = 1.0f;
    float relSpeed = 0.0f;
    Vec3 possensor{0.0f};
    float frontSensorStartPoint = 2.5f;
    float sensorLength = 5.0f;   // the short ray; the long ray is 4 longer
    float newAngle = 0.0f;
    TrafficGenerator* trafic = nullptr;
    bool noblast = false;
    CarMovement* car = nullptr;
    float n = 0.0f;              // seconds since the last lane-following check
    bool check = false;          // dodge cooldown active
    float m = 0.0f;              // seconds the cooldown has lasted

    void start() override;
    void onEnable() override;
    void update() override;

    void Destroy();

private:
    void chase(float dt);
    void steer(float dt);
    // True when the short ray's act may have moved or switched off what it met.
    bool lookAhead(const Vec3& ahead);
    // True when its act may have moved or switched off what the long ray meets.
    bool shortRay(const RaycastHit& hit);
    void longRay(const RaycastHit& hit);
};

}  // namespace varno
