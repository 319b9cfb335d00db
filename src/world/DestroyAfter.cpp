#include "world/DestroyAfter.h"

#include "platform/GameObject.h"

namespace varno {

void DestroyAfter::reflect(ClassBuilder<DestroyAfter>& c) {
    c.field("time", &DestroyAfter::time).op("Destroy", &DestroyAfter::Destroy);
}
VARNO_REGISTER(DestroyAfter)

void DestroyAfter::onEnable() {
    invoke("Destroy", time);
}

void DestroyAfter::Destroy() {
    gameObject().setActive(false);
}

}  // namespace varno
