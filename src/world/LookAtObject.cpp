/*
 * Turns its object towards the target's current position at each update, if a target is set.
 */
#include "world/LookAtObject.h"

#include "platform/GameObject.h"

namespace varno {

void LookAtObject::reflect(ClassBuilder<LookAtObject>& c) {
    VARNO_FIELDS(c, obj);
}
VARNO_REGISTER(LookAtObject)

void LookAtObject::update() {
    if (obj) gameObject().lookAt(obj->position());
}

}  // namespace varno
