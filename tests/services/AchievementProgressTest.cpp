/*
 * Checks what the achievements page reads out of a saved profile: for each kind, the count so far
 * and whether the goal is met. A table drives it; each case writes a few keys into an empty
 * in-memory store, asks for the rows, and compares the row of its kind with the expected value.
 * The cases sit on and just past the goals, since the kinds differ in whether reaching the goal
 * exactly is enough, and include a damaged value that must not show as a negative count.
 */
#include "services/AchievementProgress.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "platform/ProfileStore.h"
#include "profile/ProfileKeys.h"

namespace varno {
namespace {

struct ProgressCase {
    const char* name;
    // Fills the store before the rows are read; a case that writes nothing stands for a new
    // player, with every key absent.
    std::function<void(ProfileStore&)> write;
    AchievementKind kind;
    std::int64_t value;
    bool reached;
};

// The page earns an achievement exactly where the game services do: above the goal for the
// counts, from the goal on for the cars and the level.
TEST(AchievementProgress, CountsAndGoalsMatchTheServicesConditions) {
    const ProgressCase cases[] = {
        {"fresh profile", [](ProfileStore&) {}, AchievementKind::Distance, 0, false},
        {"distance at the goal", [](ProfileStore& s) { s.setInt(keys::Distance, 1000000); },
         AchievementKind::Distance, 1000000, false},
        {"distance past it", [](ProfileStore& s) { s.setInt(keys::Distance, 1000001); },
         AchievementKind::Distance, 1000001, true},
        {"destroyer past it", [](ProfileStore& s) { s.setInt(keys::Destroyer, 1001); },
         AchievementKind::Destroyer, 1001, true},
        {"coins at the goal", [](ProfileStore& s) { s.setInt(keys::coins, 100000); },
         AchievementKind::Coins, 100000, false},
        {"damaged negative coins", [](ProfileStore& s) { s.setInt(keys::coins, INT_MIN); },
         AchievementKind::Coins, 0, false},
        {"three cars of four",
         [](ProfileStore& s) {
             // Cars are numbered from 1 here; car 0 has no purchase to record and is left out of
             // the count.
             for (int car = 1; car <= 3; ++car)
                 s.setInt(keys::carKey(car, keys::CarKey::Purchased), 1);
         },
         AchievementKind::AllCars, 3, false},
        {"every car",
         [](ProfileStore& s) {
             // The stored 2 shows that cars are counted rather than their values added up: four
             // cars give 4, not 8.
             for (int car = 1; car < keys::carCount; ++car)
                 s.setInt(keys::carKey(car, keys::CarKey::Purchased), 2);
         },
         AchievementKind::AllCars, 4, true},
        {"level 14", [](ProfileStore& s) { s.setInt(keys::Level, 14); }, AchievementKind::Level, 14,
         false},
        {"level 15", [](ProfileStore& s) { s.setInt(keys::Level, 15); }, AchievementKind::Level, 15,
         true},
    };
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case, so no key written by one case reaches the next.
        auto store = makeMemoryStore();
        c.write(*store);
        const auto rows = achievementProgress(*store);
        // Indexing by the kind only works while the rows stand in the order of the enum, which the
        // next check confirms for this row.
        const AchievementProgress& row = rows[static_cast<std::size_t>(c.kind)];
        EXPECT_EQ(row.kind, c.kind) << "rows in the services' order";
        EXPECT_EQ(row.value, c.value);
        EXPECT_EQ(row.reached(), c.reached);
        EXPECT_FALSE(row.description.empty());
    }
}

}  // namespace
}  // namespace varno
