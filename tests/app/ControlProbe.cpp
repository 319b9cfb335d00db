#include "app/ControlProbe.h"

namespace varno::test {

void ControlProbe::reflect(ClassBuilder<ControlProbe>& c) {
    c.op("Down", &ControlProbe::Down).op("Up", &ControlProbe::Up).op("Click", &ControlProbe::Click);
}
VARNO_REGISTER(ControlProbe)

}  // namespace varno::test
