// What a golden checkpoint covers: each change to the game moves exactly the part of the state
// that holds it, and what the golden run leaves out (objects off the road, pooled copies waiting
// in their pools) moves nothing, so that a drift report names the right part.
#include "golden/GameState.h"

#include <functional>

#include "driving/DriveFixture.h"

namespace varno::test {
namespace {

class GameStateTest : public DriveFixture {
protected:
    void SetUp() override {
        startDrive();
        step(300, kFrame);
    }
    GameState now() { return captureState(*engine, Autopilot::Tally{}); }
    // The first object with the tag that is on the road (or, with `active` false, in its pool).
    GameObject* tagged(std::string_view tag, bool active = true) {
        for (GameObject* o : engine->objects())
            if (o->tag == tag && !o->destroyed() && o->activeInHierarchy() == active) return o;
        return nullptr;
    }
    void nudge(GameObject* o) {
        ASSERT_NE(o, nullptr) << "the drive should have such an object by now";
        o->setPosition(o->position() + Vec3(0.0f, 0.0f, 0.001f));
    }
};

struct Change {
    const char* what;
    std::function<void()> make;
    bool profile, positions, counters;
};

TEST_F(GameStateTest, EachChangeMovesThePartThatHoldsIt) {
    const Change changes[] = {
        {"a Profile key written", [this] { engine->store().setInt("coins", 1234567); }, true, false,
         false},
        {"a Profile key of the other kind",
         [this] {
             const int coins = engine->store().getInt("coins");
             engine->store().setFloat("coins", static_cast<float>(coins));
         },
         true, false, false},
        {"a new Profile key", [this] { engine->store().setInt("golden.new", 0); }, true, false,
         false},
        {"the player's car moved", [this] { nudge(tagged("mycar")); }, false, true, false},
        {"a traffic car on the road moved", [this] { nudge(tagged("trafficcar")); }, false, true,
         false},
        {"a coin on the road moved", [this] { nudge(tagged("coin")); }, false, true, false},
        {"a traffic car in its pool moved", [this] { nudge(tagged("trafficcar", false)); }, false,
         false, false},
        {"the camera moved", [this] { nudge(tagged("MainCamera")); }, false, false, false},
        {"a coin more in the drive", [this] { ++car().coinCount; }, false, false, true},
        {"a metre more in the drive", [this] { car().mainDist += 1.0f; }, false, false, true},
        {"a kill more in the drive", [this] { ++car().missionkill; }, false, false, true},
        {"a frame more", [this] { engine->time().frameCount++; }, false, false, true},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        const GameState before = now();
        c.make();
        const GameState after = now();
        EXPECT_EQ(before.profile != after.profile, c.profile);
        EXPECT_EQ(before.positions != after.positions, c.positions);
        EXPECT_EQ(before.counters != after.counters, c.counters);
        EXPECT_EQ(before.hash() != after.hash(), c.profile || c.positions || c.counters);
    }
}

TEST_F(GameStateTest, TheAutopilotsTallyCountsAndTheSameStateHashesTheSame) {
    EXPECT_EQ(now().hash(), now().hash());
    Autopilot::Tally tally;
    tally.results = 1;
    EXPECT_NE(captureState(*engine, tally).counters, now().counters);
}

}  // namespace
}  // namespace varno::test
