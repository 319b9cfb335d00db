/*
 * SetMission chooses by type which of the car's kill counters is followed and sets the target;
 * CheckingMission passes both to the shared checkCounter.
 */
#include "missions/DestroyMission.h"

#include <array>

#include "driving/CarMovement.h"

namespace varno {
namespace {

// The car's kill counter each type watches, from type 1.
constexpr std::array<int CarMovement::*, 6> kWatched = {
    &CarMovement::missionkill,     &CarMovement::missionboostkill, &CarMovement::missionmonsterkill,
    &CarMovement::missiontankkill, &CarMovement::missionbikekill,  &CarMovement::missionjetkill};

}  // namespace

void DestroyMission::reflect(ClassBuilder<DestroyMission>& c) {
    c.inherit<MissionTracker>();
    VARNO_FIELDS(c, kills, powertype);
    VARNO_OPS(c, SetMission, CheckingMission);
}
VARNO_REGISTER(DestroyMission)

void DestroyMission::SetMission(int type, int maxkill, std::string m) {
    kills = maxkill;
    powertype = type;
    showMission(kills, m);
}

void DestroyMission::CheckingMission() {
    // The default type 0 and types above 6 have no counter, so the check ends here.
    if (!startmission || powertype < 1 || powertype > static_cast<int>(kWatched.size())) return;
    if (!car) return;
    // Types count from 1, the table from 0: type 4 reads entry 3, missiontankkill.
    checkCounter(car->*kWatched[static_cast<std::size_t>(powertype - 1)], kills);
}

}  // namespace varno
