/*
 * Decides whether a profile still needs its starting values and writes them. The test must come
 * before the write, which replaces what is stored without looking: run on a used profile, it would
 * put coins back to 1000 and the cars back to their defaults.
 */
#include "profile/FirstVisit.h"

#include "profile/ProfileKeys.h"

namespace varno {

bool needsFirstVisit(const ProfileStore& store) {
    return store.getInt(keys::FisrtTimeVisit) == 0;
}

void writeFirstVisitDefaults(ProfileStore& store) {
    store.setInt(keys::coins, keys::firstVisitCoins);
    // The index stays within 0..4, so carKey never returns the empty key here.
    for (int car = 0; car < keys::carCount; ++car) {
        const keys::CarDefaults& defaults = keys::firstVisitCars[static_cast<std::size_t>(car)];
        store.setFloat(keys::carKey(car, keys::CarKey::Acc), defaults.acc);
        store.setFloat(keys::carKey(car, keys::CarKey::Speed), defaults.speed);
        store.setFloat(keys::carKey(car, keys::CarKey::Resist), defaults.resist);
        store.setFloat(keys::carKey(car, keys::CarKey::Turbo), defaults.turbo);
        store.setInt(keys::carKey(car, keys::CarKey::Purchased), defaults.purchased);
    }
    for (const std::string_view key : keys::powerDurationKeys)
        store.setFloat(key, keys::firstVisitPowerDuration);
    store.setInt(keys::diamond, keys::firstVisitDiamond);
    // Ownership is written for each vehicle, zeros included; only the first, "monster", starts at
    // 1.
    for (int vehicle = 0; vehicle < keys::powerVehicleCount; ++vehicle)
        store.setInt(keys::powerOwnedKeys[static_cast<std::size_t>(vehicle)],
                     keys::firstVisitPowerOwned[static_cast<std::size_t>(vehicle)]);
    store.setInt(keys::FisrtTimeVisit, 1);
    store.setInt(keys::MissionCount, keys::firstVisitMissionCount);
}

}  // namespace varno
