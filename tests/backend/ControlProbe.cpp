/*
 * Lists the probe's counting operations so that bindings can call them by name.
 */
#include "backend/ControlProbe.h"

namespace varno::test {

void ControlProbe::reflect(ClassBuilder<ControlProbe>& c) {
    VARNO_OPS(c, Down, Up, Click, LeftPress, NoLeftPress, RightPress, TaptoStart, Pause,
              BackButton);
}
VARNO_REGISTER(ControlProbe)

}  // namespace varno::test
