/*
 * Builds one display row for each achievement from the stored totals, pairing the present count
 * with its goal. Nothing is cached, so a result shows the store at the moment of the call.
 */
#include "services/AchievementProgress.h"

#include <algorithm>

#include "profile/ProfileKeys.h"

namespace varno {
namespace {

std::int64_t carsBought(const ProfileStore& store) {
    std::int64_t bought = 0;
    // Car 0 is left out, so the highest result is carCount - 1, which is the goal of the AllCars
    // row. Change both together.
    for (int car = 1; car < keys::carCount; ++car)
        bought += store.getInt(keys::carKey(car, keys::CarKey::Purchased)) > 0 ? 1 : 0;
    return bought;
}

// A negative stored total reads as 0, and the result is widened to the row's 64-bit type.
std::int64_t atLeastZero(int value) {
    return std::max<std::int64_t>(0, value);
}

}  // namespace

std::array<AchievementProgress, kAchievementCount> achievementProgress(const ProfileStore& store) {
    return {{
        {AchievementKind::Distance, "Long Distance", "Drive more than 1000000 m in all",
         atLeastZero(store.getInt(keys::Distance)), 1000000, true},
        {AchievementKind::Destroyer, "Destroyer", "Destroy more than 1000 vehicles",
         atLeastZero(store.getInt(keys::Destroyer)), 1000, true},
        {AchievementKind::Coins, "Coin Collector", "Hold more than 100000 coins",
         atLeastZero(store.getInt(keys::coins)), 100000, true},
        {AchievementKind::AllCars, "Full Garage", "Buy every car in the garage", carsBought(store),
         keys::carCount - 1, false},
        {AchievementKind::Level, "Level Up", "Reach level 15",
         atLeastZero(store.getInt(keys::Level)), 15, false},
    }};
}

}  // namespace varno
