/*
 * Builds the flat list of profile keys, each marked as float or int, that the tests loop over.
 * Single keys come first, then the keys of each car, then those of each power vehicle. The list is
 * made once, on the first call of gameKeys(), and keeps its order for the whole run.
 */
#include "reliability/GameKeys.h"

#include "profile/ProfileKeys.h"

namespace varno::test {
namespace {

std::vector<GameKey> listed() {
    std::vector<GameKey> out;
    for (std::string_view key :
         {keys::coins, keys::diamond, keys::cars, keys::FisrtTimeVisit, keys::MissionCount,
          keys::NewMission, keys::CurrentXp, keys::Level, keys::Best, keys::Distance,
          keys::Destroyer, keys::Login, keys::Sound, keys::spin, keys::SpinTime, keys::Spinstatus,
          keys::PetrolTime, keys::Petrolstatus})
        out.push_back({std::string(key), false});
    out.push_back({std::string(keys::petrol), true});
    // Five entries a car: four float stats and the int Purchased flag.
    for (int car = 0; car < keys::carCount; ++car) {
        for (keys::CarKey stat :
             {keys::CarKey::Acc, keys::CarKey::Speed, keys::CarKey::Resist, keys::CarKey::Turbo})
            out.push_back({std::string(keys::carKey(car, stat)), true});
        out.push_back({std::string(keys::carKey(car, keys::CarKey::Purchased)), false});
    }
    for (int v = 0; v < keys::powerVehicleCount; ++v) {
        out.push_back({std::string(keys::powerDurationKey(v)), true});
        out.push_back({std::string(keys::powerOwnedKey(v)), false});
    }
    return out;
}

}  // namespace

const std::vector<GameKey>& gameKeys() {
    static const std::vector<GameKey> keys = listed();
    return keys;
}

}  // namespace varno::test
