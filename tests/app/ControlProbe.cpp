/*
 * Registers the probe's operations so controls can call them by name.
 */
#include "app/ControlProbe.h"

namespace varno::test {

void ControlProbe::reflect(ClassBuilder<ControlProbe>& c) {
    VARNO_OPS(c, Down, Up, Click);
}
VARNO_REGISTER(ControlProbe)

}  // namespace varno::test
