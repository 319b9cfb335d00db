#pragma once
// The mission to destroy a number of vehicles of one kind: any kill, kills during a turbo, or
// kills as one of the four power vehicles. The car calls the check after each kill.
#include <string>

#include "missions/MissionTracker.h"

namespace varno {

class DestroyMission : public MissionTracker {
    VARNO_CLASS(DestroyMission)
public:
    int kills = 0;      // the target
    int powertype = 0;  // 1 any, 2 during boost, 3 monster truck, 4 tank, 5 bike, 6 jet

    void SetMission(int type, int maxkill, std::string m);
    void CheckingMission();
};

}  // namespace varno
