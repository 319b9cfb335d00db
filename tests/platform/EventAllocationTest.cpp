// What happens once in a drive allocates nothing after set-up: a Profile key written for the first
// time, a timed sequence under a name not used before.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/EngineFixture.h"
#include "platform/ProfileMap.h"
#include "support/AllocationCounter.h"

namespace varno::test {
namespace {

TEST(ProfileMapNewKeys, FirstWritesOfShortKeysAllocateNothingAndReadBack) {
    ProfileMap map;
    std::string keys[12];
    for (int i = 0; i < 12; ++i)
        keys[i] = "mission" + std::to_string(i) + "done";
    std::size_t allocations = 0;
    {
        AllocationCounter counter;
        for (int i = 0; i < 12; ++i)
            map.setInt(keys[i], i + 1);
        map.setFloat("best", 2.5f);
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0u);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(map.getInt(keys[i]), i + 1) << keys[i];
    EXPECT_FLOAT_EQ(map.getFloat("best"), 2.5f);
    EXPECT_EQ(map.keys().size(), 13u);
    EXPECT_EQ(map.changes().size(), 13u);
}

// Past the entries made ahead, or with a key longer than their room, a write still stores.
TEST(ProfileMapNewKeys, WritesBeyondTheEntriesMadeAheadStillStore) {
    ProfileMap map;
    const std::string longKey(200, 'k');
    map.setInt(longKey, 7);
    for (int i = 0; i < 40; ++i)
        map.setInt("key" + std::to_string(i), i);
    EXPECT_EQ(map.getInt(longKey), 7);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(map.getInt("key" + std::to_string(i)), i);
    EXPECT_EQ(map.keys().size(), 41u);
    map.clear();
    EXPECT_EQ(map.getInt("key3"), 0);
    EXPECT_TRUE(map.keys().empty());
    map.reserveNewKeys();
    AllocationCounter counter;
    map.setInt("again", 1);
    EXPECT_EQ(counter.count(), 0u) << "cleared, the map has entries made ahead again";
    EXPECT_EQ(map.getInt("again"), 1);
}

class SequenceNameTest : public EngineTest {};

TEST_F(SequenceNameTest, ASequenceUnderANewNameStartsWithoutAllocating) {
    Probe& p = probed("A");
    step(2);
    std::size_t allocations = 0;
    {
        AllocationCounter counter;
        p.startSequence("firstOfItsName", p.gameWait(0.5f));
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0u);
    step(60);
    const auto& log = probeLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "A.gameWaitDone"), log.end()) << "it ran through";
}

}  // namespace
}  // namespace varno::test
