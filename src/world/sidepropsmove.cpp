/*
 * Moves its object by the one static speed, which traffic cars and tyres read too, and registers a
 * reset to 0.
 */
#include "world/sidepropsmove.h"

#include "platform/Engine.h"

namespace varno {

float sidepropsmove::speed = 0.0f;

void sidepropsmove::reflect(ClassBuilder<sidepropsmove>& c) {
    VARNO_STATICS(c, speed);
    c.resetStatics([] { sidepropsmove::speed = 0.0f; });
}
VARNO_REGISTER(sidepropsmove)

void sidepropsmove::update() {
    gameObject().translate(Vec3(0.0f, 0.0f, speed * engine().time().deltaTime), Space::Self);
}

}  // namespace varno
