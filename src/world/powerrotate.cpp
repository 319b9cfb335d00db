/*
 * Turns its object by speed times the frame time, so the frame rate does not change the pace.
 */
#include "world/powerrotate.h"

#include "platform/Engine.h"

namespace varno {

void powerrotate::reflect(ClassBuilder<powerrotate>& c) {
    VARNO_FIELDS(c, speed);
}
VARNO_REGISTER(powerrotate)

void powerrotate::update() {
    gameObject().rotate(Vec3(0.0f, speed * engine().time().deltaTime, 0.0f));
}

}  // namespace varno
