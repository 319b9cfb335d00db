/*
 * Reads the car's axes and swings forward about up; the memo keeps the last result with the
 * rotation and angle that produced it.
 */
#include "driving/SensorDirections.h"

namespace varno {

SensorDirections sensorDirections(const GameObject& car, float angleDegrees) {
    SensorDirections d;
    d.forward = car.forward();
    d.right = car.right();
    d.up = car.up();
    d.turnedPlus = glm::angleAxis(glm::radians(angleDegrees), d.up) * d.forward;
    d.turnedMinus = glm::angleAxis(glm::radians(-angleDegrees), d.up) * d.forward;
    return d;
}

// The result refers to the memo's own storage, which a later call may overwrite.
const SensorDirections& SensorDirectionsMemo::operator()(const GameObject& car,
                                                         float angleDegrees) {
    const Quat rotation = car.rotation();
    // Without made_, a first call with identity rotation and angle 0 would return the zero-filled
    // defaults.
    if (made_ && sameBits(rotation_, rotation) && sameBits(angle_, angleDegrees))
        return directions_;
    directions_ = sensorDirections(car, angleDegrees);
    rotation_ = rotation;
    angle_ = angleDegrees;
    made_ = true;
    return directions_;
}

}  // namespace varno
