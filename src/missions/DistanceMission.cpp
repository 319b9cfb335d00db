/*
 * Follows one of the car's four distance counters, chosen by the type given to SetMission, and
 * passes it with the target to checkCounter on every update.
 */
#include "missions/DistanceMission.h"

#include <array>

#include "driving/CarMovement.h"

namespace varno {
namespace {

// The car's distance counter each type watches, from type 1.
constexpr std::array<int CarMovement::*, 4> kWatched = {
    &CarMovement::missionDistance, &CarMovement::missionCenterDistance,
    &CarMovement::missionLeftDistance, &CarMovement::missionRightDistance};

}  // namespace

void DistanceMission::reflect(ClassBuilder<DistanceMission>& c) {
    c.inherit<MissionTracker>();
    VARNO_FIELDS(c, dist, powertype);
    VARNO_OPS(c, SetMission);
}
VARNO_REGISTER(DistanceMission)

void DistanceMission::SetMission(int type, int maxdist, std::string m) {
    dist = maxdist;
    powertype = type;
    showMission(dist, m);
}

void DistanceMission::update() {
    // This range test must come before the lookup: type 0, the default, would index entry -1.
    if (!startmission || powertype < 1 || powertype > static_cast<int>(kWatched.size())) return;
    if (!car) return;
    // Type 3 reads entry 2, missionLeftDistance.
    checkCounter(car->*kWatched[static_cast<std::size_t>(powertype - 1)], dist);
}

}  // namespace varno
