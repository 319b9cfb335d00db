/*
 * Keeps the coin target given to SetMission and, on each check of a started mission, passes it
 * with the car's coin count to checkCounter.
 */
#include "missions/CoinsMission.h"

#include "driving/CarMovement.h"

namespace varno {

void CoinsMission::reflect(ClassBuilder<CoinsMission>& c) {
    c.inherit<MissionTracker>();
    VARNO_FIELDS(c, coins);
    VARNO_OPS(c, SetMission, CheckingMission);
}
VARNO_REGISTER(CoinsMission)

void CoinsMission::SetMission(int i, std::string m) {
    coins = i;
    showMission(coins, m);
}

void CoinsMission::CheckingMission() {
    if (!startmission || !car) return;
    checkCounter(car->coinCount, coins);
}

}  // namespace varno
