#pragma once
// A pooled traffic car: drives in its lane at its own speed, slides to a new lane with a tilt,
// looks ahead with one ray, and returns itself to its pool when it leaves the stretch of road
// around the player or is destroyed.
#include "platform/Component.h"
#include "platform/Math.h"

namespace varno {

class CarMovement;
class TrafficGenerator;

class TrafficCarMovement final : public Behaviour {
    VARNO_CLASS(TrafficCarMovement)
public:
    float speed = 0.0f;          // world units per second, positive forward
    float finalSpeed = 8.0f;
    float finalPos = 0.0f;       // target lateral position
    float pos = 0.0f;            // current lateral position; survives recycling
    float sidespeed = 1.0f;
    float finalsidespeed = 1.0f;
    float relSpeed = 0.0f;       // speed relative to the player's car
    Vec3 possensor{0.0f};
    float frontSensorStartPoint = 2.5f;
    float sensorLength = 4.0f;
    float newAngle = 0.0f;       // body yaw target, degrees
    TrafficGenerator* trafic = nullptr;
    bool noblast = false;
    CarMovement* car = nullptr;

    void start() override;
    void onEnable() override;
    void update() override;

    void Destroy();

private:
    void tiltBody(GameObject& body);
    // Casts the sensor from the car at `position`; true when it met something it may have acted on.
    bool lookAhead(const Vec3& position);

    // The body's turn toward its yaw comes to rest on a rotation it gives back unchanged: from
    // there, while the yaw and the body's rotation stay the same, the sum is not done again.
    Quat restingTilt_{0.0f, 0.0f, 0.0f, 0.0f};
    float restingYaw_ = 0.0f;
    bool resting_ = false;
};

// The lane a traffic car draws when it leaves its pool: r in [0, 5) gives -2.8, -1.4, 2.8, 1.4, 0.
float trafficLaneDraw(int r);

}  // namespace varno
