#include "world/coinsRotation.h"

#include "platform/Engine.h"
#include "platform/Math.h"

namespace varno {

void coinsRotation::reflect(ClassBuilder<coinsRotation>&) {}
VARNO_REGISTER(coinsRotation)

// The whole number is taken as radians, which scatters the starting angles over the full circle.
void coinsRotation::start() {
    const int k = engine().random().range(0, 180);
    gameObject().setLocalRotation(glm::angleAxis(static_cast<float>(k), Vec3(0.0f, 1.0f, 0.0f)));
}

// Every coin turns by the same angle in a frame: the rotation is made once for all of them.
void coinsRotation::update() {
    static AxisTurnMemo<1> turn;
    gameObject().rotate(turn(200.0f * engine().time().deltaTime));
}

}  // namespace varno
