/*
 * Turns its object by 2000 degrees times the frame time, about 33 at 60 frames a second.
 */
#include "world/helicopterblade.h"

#include "platform/Engine.h"

namespace varno {

void helicopterblade::reflect(ClassBuilder<helicopterblade>&) {}
VARNO_REGISTER(helicopterblade)

void helicopterblade::update() {
    gameObject().rotate(Vec3(0.0f, 2000.0f * engine().time().deltaTime, 0.0f));
}

}  // namespace varno
