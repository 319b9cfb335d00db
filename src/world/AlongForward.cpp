#include "world/AlongForward.h"

#include <cmath>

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

void placeAndAdvance(GameObject& object, const Vec3& at, float distance) {
    if (object.parent()) {
        object.setPosition(at);
        object.translate(Vec3(0.0f, 0.0f, distance), Space::Self);
        return;
    }
    object.setLocalPosition(at + forwardStep(object.localRotation(), distance));
}

// A root is placed where it already is: the step is then worked out in one place only, and made
// there without a call.
void advance(GameObject& object, float distance) {
    if (object.parent())
        object.translate(Vec3(0.0f, 0.0f, distance), Space::Self);
    else
        placeAndAdvance(object, object.localPosition(), distance);
}

}  // namespace varno
