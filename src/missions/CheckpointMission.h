#pragma once
// The mission to reach a number of checkpoints passed in the drive; the car calls the check.
#include <string>

#include "missions/MissionTracker.h"

namespace varno {

class CheckpointMission : public MissionTracker {
    VARNO_CLASS(CheckpointMission)
public:
    int checkpoint = 0;  // the target

    void SetMission(int i, std::string m);
    void CheckingMission();
};

}  // namespace varno
