#include "world/cartire.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "world/sidepropsmove.h"

namespace varno {

void cartire::reflect(ClassBuilder<cartire>&) {}
VARNO_REGISTER(cartire)

// Every tyre turns by the same angle in a frame (the road's speed): the rotation is made once
// and shared by all of them, and so is the turned rotation of a vehicle's four tyres, which
// have turned alike since the vehicle was made.
void cartire::update() {
    static TurnMemo<0> turned;
    GameObject& tyre = gameObject();
    tyre.setLocalRotation(turned(tyre.localRotation(), std::fabs(2.0f * sidepropsmove::speed)));
}

}  // namespace varno
