#include "driving/CameraMovement.h"

#include <cmath>

#include "driving/CarMovement.h"
#include "platform/Engine.h"

namespace varno {
namespace {

constexpr float kShakeBudget = 12.0f;
constexpr float kHeight = 3.3f;
constexpr float kFollowWeight = 0.1f;  // the curve makes it 2.8 % of the remaining depth a frame

}  // namespace

void CameraMovement::reflect(ClassBuilder<CameraMovement>& c) {
    VARNO_FIELDS(c, posZ, tempPosz, shakeAmount, decreaseFactor, car, shake);
}
VARNO_REGISTER(CameraMovement)

void CameraMovement::update() {
    if (!car) return;
    if (car->turboOn)
        turboShake(engine().time().deltaTime);
    else
        follow();
}

// Each offset adds to where the last frame left the camera, so it wanders during the turbo. The
// frame the budget is found spent it refills without a shake.
void CameraMovement::turboShake(float dt) {
    GameObject& self = gameObject();
    if (shake > 0.0f) {
        self.setLocalPosition(self.position() + engine().random().insideUnitSphere() * shakeAmount);
        shake -= dt * decreaseFactor;
    } else {
        shake = kShakeBudget;
    }
}

void CameraMovement::follow() {
    GameObject& self = gameObject();
    float z = self.position().z;
    const float den = car->finalSpeed != 0.0f ? car->finalSpeed : 1.5f * car->currentSpeed;
    // Standing with no target divides 0 by 0: the camera keeps its depth.
    if (den != 0.0f) {
        tempPosz =
            std::fabs(car->finalSpeed - car->currentSpeed) / std::fabs(den) * 100.0f / 100.0f -
            1.0f;
        z = smoothStep(z, posZ + tempPosz, kFollowWeight);
    }
    self.setPosition(Vec3(0.0f, kHeight, z));
}

}  // namespace varno
