#pragma once
// The mission to reach a number of coins collected in the drive; the car calls the check.
#include <string>

#include "missions/MissionTracker.h"

namespace varno {

class CoinsMission : public MissionTracker {
    VARNO_CLASS(CoinsMission)
public:
    int coins = 0;  // the target

    void SetMission(int i, std::string m);
    void CheckingMission();
};

}  // namespace varno
