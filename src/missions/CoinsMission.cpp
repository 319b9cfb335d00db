#include "missions/CoinsMission.h"

#include "driving/CarMovement.h"

namespace varno {

void CoinsMission::reflect(ClassBuilder<CoinsMission>& c) {
    c.field("car", &CoinsMission::car)
        .field("startmission", &CoinsMission::startmission)
        .field("obj", &CoinsMission::obj)
        .field("success", &CoinsMission::success)
        .field("progress", &CoinsMission::progress)
        .field("missionText", &CoinsMission::missionText)
        .field("coins", &CoinsMission::coins)
        .field("gameovermissiontext", &CoinsMission::gameovermissiontext)
        .op("SetMission", &CoinsMission::SetMission)
        .op("CheckingMission", &CoinsMission::CheckingMission);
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
