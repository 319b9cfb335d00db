#include "world/LookAtObject.h"

#include "platform/GameObject.h"

namespace varno {

void LookAtObject::reflect(ClassBuilder<LookAtObject>& c) {
    c.field("obj", &LookAtObject::obj);
}
VARNO_REGISTER(LookAtObject)

void LookAtObject::update() {
    if (obj) gameObject().lookAt(obj->position());
}

}  // namespace varno
