#include "driving/CarMovement.h"

namespace varno {

void CarMovement::Sensor() {}

void CarMovement::SetMissionKill() {}

void CarMovement::LiveTelecast() {}

}  // namespace varno
