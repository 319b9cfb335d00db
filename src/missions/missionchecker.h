#pragma once
// The gameplay scene's mission checker: at set-up it reads the mission number and activates and
// configures the one tracker its row names. Numbers outside the ladder give the drive no mission.
#include <array>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace varno {

class CarMovement;

class missionchecker : public Behaviour {
    VARNO_CLASS(missionchecker)
public:
    int missionnumber = 0;
    CarMovement* car = nullptr;  // set in the scene; not read here
    // The tracker objects, by `TrackerKind`: checkpoint, coins, destroy, distance.
    std::array<GameObject*, 4> missionType{};

    void start() override;

    void ReadMIssion();
    void SetMission(int i);
};

}  // namespace varno
