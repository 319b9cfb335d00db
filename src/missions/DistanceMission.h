#pragma once
// The mission to drive a number of metres, anywhere or in one band of the road. It checks itself
// every frame, also before the drive has started.
#include <string>

#include "missions/MissionTracker.h"

namespace varno {

class DistanceMission : public MissionTracker {
    VARNO_CLASS(DistanceMission)
public:
    int dist = 0;       // the target, metres
    int powertype = 0;  // 1 anywhere, 2 centre band, 3 left band, 4 right band

    void update() override;

    void SetMission(int type, int maxdist, std::string m);
};

}  // namespace varno
