#include "backend/ControlProbe.h"

namespace varno::test {

void ControlProbe::reflect(ClassBuilder<ControlProbe>& c) {
    c.op("Down", &ControlProbe::Down)
        .op("Up", &ControlProbe::Up)
        .op("Click", &ControlProbe::Click)
        .op("LeftPress", &ControlProbe::LeftPress)
        .op("NoLeftPress", &ControlProbe::NoLeftPress)
        .op("RightPress", &ControlProbe::RightPress)
        .op("TaptoStart", &ControlProbe::TaptoStart)
        .op("Pause", &ControlProbe::Pause)
        .op("BackButton", &ControlProbe::BackButton);
}
VARNO_REGISTER(ControlProbe)

}  // namespace varno::test
