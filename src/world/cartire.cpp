#include "world/cartire.h"

#include <cmath>

#include "platform/GameObject.h"
#include "world/sidepropsmove.h"

namespace varno {

void cartire::reflect(ClassBuilder<cartire>&) {}
VARNO_REGISTER(cartire)

void cartire::update() {
    gameObject().rotate(Vec3(std::fabs(2.0f * sidepropsmove::speed), 0.0f, 0.0f));
}

}  // namespace varno
