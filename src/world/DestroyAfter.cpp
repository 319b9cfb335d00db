/*
 * Each activation schedules a call, by name, to a method that deactivates the object without
 * deleting it.
 */
#include "world/DestroyAfter.h"

#include "platform/GameObject.h"

namespace varno {

void DestroyAfter::reflect(ClassBuilder<DestroyAfter>& c) {
    VARNO_FIELDS(c, time);
    VARNO_OPS(c, Destroy);
}
VARNO_REGISTER(DestroyAfter)

void DestroyAfter::onEnable() {
    invoke("Destroy", time);
}

void DestroyAfter::Destroy() {
    gameObject().setActive(false);
}

}  // namespace varno
