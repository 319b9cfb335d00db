/*
 * Starts the drive's mission by turning the stored mission number into one configured tracker. The
 * number leads to a ladder row, the row's kind selects the scene object, and the tracker component
 * on it receives the row's target and text. A missing row, object or component ends the chain
 * quietly.
 */
#include "missions/missionchecker.h"

#include <string>

#include "driving/CarMovement.h"
#include "missions/CheckpointMission.h"
#include "missions/CoinsMission.h"
#include "missions/DestroyMission.h"
#include "missions/DistanceMission.h"
#include "missions/MissionRow.h"
#include "platform/Engine.h"
#include "profile/ProfileKeys.h"

namespace varno {
namespace {

// Calls the configuration of the tracker on the object, when the object carries one.
template <class Tracker, class... Args>
void configure(GameObject& object, Args... args) {
    if (Tracker* tracker = object.getComponent<Tracker>()) tracker->SetMission(args...);
}

}  // namespace

void missionchecker::reflect(ClassBuilder<missionchecker>& c) {
    VARNO_FIELDS(c, missionnumber, car, missionType);
    VARNO_OPS(c, ReadMIssion, SetMission);
}
VARNO_REGISTER(missionchecker)

void missionchecker::start() {
    ReadMIssion();
}

void missionchecker::ReadMIssion() {
    missionnumber = engine().store().getInt(keys::MissionCount);
    SetMission(missionnumber);
}

void missionchecker::SetMission(int i) {
    const MissionRow* row = findMission(i);
    if (!row) return;
    // The enum value is the array index, so the order of TrackerKind and of the scene's four
    // objects must change together.
    GameObject* object = missionType[static_cast<std::size_t>(row->kind)];
    if (!object) return;
    // Trackers wait inactive, and a completed one switches its object off again, so it has to be
    // activated here.
    object->setActive(true);
    const std::string text(row->text);
    switch (row->kind) {
        case TrackerKind::Checkpoint:
            configure<CheckpointMission>(*object, row->target, text);
            break;
        case TrackerKind::Coins:
            configure<CoinsMission>(*object, row->target, text);
            break;
        case TrackerKind::Destroy:
            // Destroy and Distance rows also pass their type; for the two kinds above it is 0 and
            // is left out.
            configure<DestroyMission>(*object, row->type, row->target, text);
            break;
        case TrackerKind::Distance:
            configure<DistanceMission>(*object, row->type, row->target, text);
            break;
    }
}

}  // namespace varno
