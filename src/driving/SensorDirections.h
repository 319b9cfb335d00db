#pragma once
// The directions the car's sensing casts along: the car's forward, right and up, and forward
// turned by the front sensor angle each way about up. The car rarely turns, so a memo works them
// out again only when the car's rotation or the angle differ in any bit from the last time.
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace varno {

struct SensorDirections {
    Vec3 forward{0.0f}, right{0.0f}, up{0.0f};
    Vec3 turnedPlus{0.0f}, turnedMinus{0.0f};  // forward turned by +angle and -angle about up
};

// As the car's own accessors give them; the angle in degrees.
SensorDirections sensorDirections(const GameObject& car, float angleDegrees);

class SensorDirectionsMemo {
public:
    const SensorDirections& operator()(const GameObject& car, float angleDegrees);

private:
    Quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    float angle_ = 0.0f;
    SensorDirections directions_;
    bool made_ = false;
};

}  // namespace varno
