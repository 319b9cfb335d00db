#pragma once
// What the achievements page tells a player about each achievement: its title, what it asks and
// how far the Profile has come towards it. The goals are those the game services are told of
// (MultiplayerManager).
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/ProfileStore.h"

namespace varno {

enum class AchievementKind { Distance, Destroyer, Coins, AllCars, Level };

struct AchievementProgress {
    AchievementKind kind;
    std::string_view title;
    std::string_view description;
    std::int64_t value;  // the Profile's count now, at least 0
    std::int64_t goal;
    bool beyond;  // earned only above the goal ("more than"), else from the goal on

    bool reached() const { return beyond ? value > goal : value >= goal; }
};

inline constexpr std::size_t kAchievementCount = 5;

// In the order the game services test them.
std::array<AchievementProgress, kAchievementCount> achievementProgress(const ProfileStore& store);

}  // namespace varno
