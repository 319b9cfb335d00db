#include "missions/CheckpointMission.h"

#include "driving/CarMovement.h"

namespace varno {

void CheckpointMission::reflect(ClassBuilder<CheckpointMission>& c) {
    c.field("checkpoint", &CheckpointMission::checkpoint)
        .field("car", &CheckpointMission::car)
        .field("startmission", &CheckpointMission::startmission)
        .field("obj", &CheckpointMission::obj)
        .field("success", &CheckpointMission::success)
        .field("progress", &CheckpointMission::progress)
        .field("missionText", &CheckpointMission::missionText)
        .field("gameovermissiontext", &CheckpointMission::gameovermissiontext)
        .op("SetMission", &CheckpointMission::SetMission)
        .op("CheckingMission", &CheckpointMission::CheckingMission);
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
