/*
 * Moves its object by the shared world speed scaled by frame time.
 */
#include "world/sidepropsmove.h"

#include "platform/Engine.h"
#include "world/AlongForward.h"

namespace varno {

float sidepropsmove::speed = 0.0f;

void sidepropsmove::reflect(ClassBuilder<sidepropsmove>& c) {
    VARNO_STATICS(c, speed);
    // A static reset leaves the road standing until speed is written again.
    c.resetStatics([] { sidepropsmove::speed = 0.0f; });
}
VARNO_REGISTER(sidepropsmove)

void sidepropsmove::update() {
    advance(gameObject(), speed * engine().time().deltaTime);
}

}  // namespace varno
