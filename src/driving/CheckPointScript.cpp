#include "driving/CheckPointScript.h"

#include "driving/CarMovement.h"
#include "platform/Engine.h"

namespace varno {
namespace {

constexpr float kHeight = 0.001f;  // just above the road surface
constexpr float kSection = 1000.0f;
constexpr float kAhead = 995.0f;

}  // namespace

void CheckPointScript::reflect(ClassBuilder<CheckPointScript>& c) {
    VARNO_FIELDS(c, car);
}
VARNO_REGISTER(CheckPointScript)

void CheckPointScript::start() {
    if (GameObject* mycar = engine().findWithTag("mycar")) car = mycar->getComponent<CarMovement>();
}

// Near the car the gate is held back by the meters still missing, so it meets the car exactly.
void CheckPointScript::update() {
    if (!car) return;
    GameObject& gate = gameObject();
    const float z = gate.position().z;
    const float d = car->dist;
    if (z >= -10.0f && z < -4.0f)
        gate.setPosition(Vec3(0.0f, kHeight, z - (kSection - d)));
    else
        gate.setPosition(Vec3(0.0f, kHeight, kAhead - d));
}

}  // namespace varno
