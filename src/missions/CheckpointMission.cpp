/*
 * SetMission stores the target and passes it on with its text to showMission; CheckingMission
 * hands the car's checkpoint count and that target to checkCounter, once the mission has started.
 */
#include "missions/CheckpointMission.h"

#include "driving/CarMovement.h"

namespace varno {

void CheckpointMission::reflect(ClassBuilder<CheckpointMission>& c) {
    c.inherit<MissionTracker>();
    VARNO_FIELDS(c, checkpoint);
    VARNO_OPS(c, SetMission, CheckingMission);
}
VARNO_REGISTER(CheckpointMission)

void CheckpointMission::SetMission(int i, std::string m) {
    checkpoint = i;
    showMission(checkpoint, m);
}

void CheckpointMission::CheckingMission() {
    if (!startmission || !car) return;
    checkCounter(car->missioncheckpointCount, checkpoint);
}

}  // namespace varno
