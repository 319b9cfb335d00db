/*
 * Passes its own object to the engine's dontDestroyOnLoad as soon as it wakes.
 */
#include "menu/NeverDestroy.h"

#include "platform/Engine.h"

namespace varno {

void NeverDestroy::reflect(ClassBuilder<NeverDestroy>&) {}
VARNO_REGISTER(NeverDestroy)

void NeverDestroy::awake() {
    engine().dontDestroyOnLoad(gameObject());
}

}  // namespace varno
