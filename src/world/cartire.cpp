#include "world/cartire.h"

#include <cmath>
#include <limits>

#include "platform/GameObject.h"
#include "world/sidepropsmove.h"

namespace varno {

void cartire::reflect(ClassBuilder<cartire>&) {}
VARNO_REGISTER(cartire)

namespace {

// Every tyre turns by the same angle in a frame (the road's speed): the rotation is made once
// and shared by all of them.
const Quat& turnBy(float degrees) {
    static float made = std::numeric_limits<float>::quiet_NaN();
    static Quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    if (!(degrees == made)) {
        made = degrees;
        turn = eulerRotation(Vec3(degrees, 0.0f, 0.0f));
    }
    return turn;
}

}  // namespace

void cartire::update() {
    gameObject().rotate(turnBy(std::fabs(2.0f * sidepropsmove::speed)));
}

}  // namespace varno
