// The generator's set-up, its pools, the traffic outcomes and the depths of a batch.
#include <algorithm>
#include <set>
#include <string>

#include "platform/Engine.h"
#include "world/GeneratorFixture.h"

namespace varno::test {
namespace {

using List = std::vector<GameObject*> TrafficGenerator::*;

// Covers set-up, then single traffic outcomes forced through attempt, then whole batches run by
// GenerateTraffic from real seeds.
class TrafficGeneratorTest : public GeneratorFixture {};

// One expected pool, reached through a pointer to member so that a single loop can check them all.
struct PoolCase {
    const char* name;
    List list;
    int size;  // -1: poolAmount, -2: poolAmount1
    const char* tag;
};

// The order of the rows is part of the test: it must match the order in which set-up creates the
// pools.
const PoolCase kPools[] = {
    {"trafficList1", &TrafficGenerator::trafficList1, -1, "trafficcar"},
    {"trafficList2", &TrafficGenerator::trafficList2, -1, "trafficcar"},
    {"trafficList3", &TrafficGenerator::trafficList3, -1, "trafficcar"},
    {"trafficList4", &TrafficGenerator::trafficList4, -1, "trafficcar"},
    {"policeCarList", &TrafficGenerator::policeCarList, 6, "policecar"},
    {"coinsList", &TrafficGenerator::coinsList, -2, ""},
    {"trafficBlastList", &TrafficGenerator::trafficBlastList, -1, ""},
    {"energyList", &TrafficGenerator::energyList, 1, "Energy"},
    {"jetList", &TrafficGenerator::jetList, 1, "JetPower"},
    {"tankList", &TrafficGenerator::tankList, 1, "TankPower"},
    {"monsterList", &TrafficGenerator::monsterList, 1, "MonsterPower"},
    {"bikeList", &TrafficGenerator::bikeList, 1, "BikePower"},
};

TEST_F(TrafficGeneratorTest, SetUpFillsEveryPoolWithInactiveCopiesInOrder) {
    // Shared by all rows, so a copy that turns up again is caught within one pool or across two.
    std::set<GameObject*> seen;
    std::size_t previousFirst = 0;
    for (const PoolCase& p : kPools) {
        SCOPED_TRACE(p.name);
        const std::vector<GameObject*>& pool = gen->*p.list;
        // The negative codes are resolved against the live generator, so the test follows its
        // configured amounts instead of repeating them.
        const int size = p.size == -1 ? gen->poolAmount : p.size == -2 ? gen->poolAmount1 : p.size;
        // Stops the test on a wrong size, before front() is called on a pool that might be empty.
        ASSERT_EQ(static_cast<int>(pool.size()), size);
        for (GameObject* o : pool) {
            EXPECT_FALSE(o->activeSelf());
            EXPECT_FALSE(o->isTemplate());
            EXPECT_EQ(o->tag, p.tag);
            EXPECT_TRUE(seen.insert(o).second) << "a copy sits in two pools";
        }
        // Pools are made in the listed order.
        const auto& objects = engine->objects();
        // The place of the pool's first copy in the engine's object list stands for its creation
        // time; it must rise from row to row.
        const auto first = static_cast<std::size_t>(
            std::find(objects.begin(), objects.end(), pool.front()) - objects.begin());
        EXPECT_GT(first, previousFirst);
        previousFirst = first;
    }
    EXPECT_EQ(gen->car, car);
    ASSERT_NE(gen->audio, nullptr);
    EXPECT_EQ(&gen->audio->gameObject(), engine->findWithTag("MainCamera"));
}

// Ownership is read during set-up, so each case writes the store first and then loads the scene
// again. The checks use the generator found after that load, not gen.
TEST_F(TrafficGeneratorTest, SetUpReadsPowerOwnershipFromTheProfile) {
    // The mixed row tells neighbouring fields apart: a swap of monster and tank would pass with
    // all zeros or all ones, but not with 1, 0, 1, 0.
    const std::array<std::array<int, 4>, 3> cases = {{{0, 0, 0, 0}, {1, 0, 1, 0}, {1, 1, 1, 1}}};
    for (const auto& owned : cases) {
        for (std::size_t i = 0; i < owned.size(); ++i)
            engine->store().setInt(std::array{"monster", "tank", "bike", "jet"}[i], owned[i]);
        load(kGameplayScene);
        step();
        TrafficGenerator& g = find<TrafficGenerator>();
        EXPECT_EQ(g.powerStatus, owned[0]);
        EXPECT_EQ(g.powerStatus1, owned[1]);
        EXPECT_EQ(g.powerStatus2, owned[2]);
        EXPECT_EQ(g.powerStatus3, owned[3]);
    }
}

TEST_F(TrafficGeneratorTest, NothingHappensWhileTheDriveIsNotRunning) {
    car->startRun = false;
    // Nonzero presets make a reset visible as well as a count. Energy at 2 and power at 4 are each
    // one outcome from firing.
    gen->policecount = 7;
    gen->countEnergy = 2;
    gen->countpower = 4;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        engine->random().reseed(seed);
        // A copy of the random state before the call, from which the number of draws used is
        // worked out.
        const Random before = engine->random();
        gen->GenerateTraffic();
        EXPECT_EQ(drawsBetween(before, engine->random()), 1) << "only the depth is drawn";
        // dist still moves on to the last depth of the batch: d is 70 to 74, and 30 more gives 100
        // to 104.
        EXPECT_GE(gen->dist, 100);
        EXPECT_LE(gen->dist, 104);
    }
    EXPECT_EQ(activeInAllPools(), 0);
    EXPECT_EQ(gen->policecount, 7);
    EXPECT_EQ(gen->countEnergy, 2);
    EXPECT_EQ(gen->countpower, 4);
}

// The outcome number, the pool it draws from and the height of its cars, which is 0.1 for
// trafficList3 and 0 for the others.
struct TrafficCase {
    int r;
    List list;
    float y;
};

TEST_F(TrafficGeneratorTest, TrafficOutcomesPlaceTheFirstCarOfTheirPoolAtTheAttemptsDepth) {
    const TrafficCase cases[] = {{0, &TrafficGenerator::trafficList1, 0.0f},
                                 {1, &TrafficGenerator::trafficList2, 0.0f},
                                 {2, &TrafficGenerator::trafficList3, 0.1f},
                                 {3, &TrafficGenerator::trafficList4, 0.0f}};
    for (const TrafficCase& c : cases) {
        SCOPED_TRACE("r = " + std::to_string(c.r));
        // A different depth for each outcome, 77 to 80, so a depth kept from the previous case
        // would be noticed.
        gen->dist = 77 + c.r;
        attempt(c.r);
        const std::vector<GameObject*>& pool = gen->*c.list;
        EXPECT_TRUE(pool[0]->activeSelf());
        EXPECT_EQ(pool[0]->position(), Vec3(0.0f, c.y, static_cast<float>(77 + c.r)));
        EXPECT_EQ(activeInAllPools(), 1);
        // Leaves the road empty again, as the next case expects a single active object.
        pool[0]->setActive(false);
    }
    // Traffic outcomes must leave the three event counters alone.
    EXPECT_EQ(gen->policecount + gen->countEnergy + gen->countpower, 0);
}

// Copies are searched from the front: with 0 and 1 in use, copy 2 is taken. When all are in use
// nothing is recycled, and the attempt is dropped without disturbing later ones.
TEST_F(TrafficGeneratorTest, TheFirstFreeCopyIsTakenAndAnExhaustedPoolSkipsTheAttempt) {
    gen->trafficList1[0]->setActive(true);
    gen->trafficList1[1]->setActive(true);
    gen->dist = 80;
    attempt(0);
    EXPECT_TRUE(gen->trafficList1[2]->activeSelf());
    EXPECT_EQ(gen->trafficList1[2]->position().z, 80.0f);
    EXPECT_EQ(activeCount(gen->trafficList1), 3);

    for (GameObject* o : gen->trafficList2)
        o->setActive(true);
    // The position is kept to show that a car already on the road is not moved to serve the
    // attempt.
    const Vec3 last = gen->trafficList2.back()->position();
    attempt(1);
    EXPECT_EQ(activeCount(gen->trafficList2), gen->poolAmount);
    EXPECT_EQ(gen->trafficList2.back()->position(), last);

    gen->dist = 90;
    attempt(3);
    EXPECT_TRUE(gen->trafficList4[0]->activeSelf()) << "the next attempt proceeds normally";
    EXPECT_EQ(gen->trafficList4[0]->position().z, 90.0f);
}

// A batch tries d, d + 3, d + 9, d + 18 and d + 30 with d in 70..74.
TEST_F(TrafficGeneratorTest, ABatchPlacesTrafficOnlyAtItsFiveDepths) {
    std::set<int> offsetsSeen;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        // Empties the road before each seed, so the active cars counted below all come from this
        // batch.
        for (auto* pool : allPools())
            for (GameObject* o : *pool)
                o->setActive(false);
        // A batch makes five attempts, so from 0 the police counter cannot reach the 10 it needs
        // for an event.
        gen->policecount = 0;
        engine->random().reseed(seed);
        gen->GenerateTraffic();
        // After the batch dist holds the depth of the last attempt, so taking off 30 recovers d; a
        // dist of 103 means d = 73.
        const int d = gen->dist - 30;
        ASSERT_GE(d, 70);
        ASSERT_LE(d, 74);
        int cars = 0;
        for (auto* pool :
             {&gen->trafficList1, &gen->trafficList2, &gen->trafficList3, &gen->trafficList4})
            for (GameObject* o : *pool) {
                // Inactive copies are skipped because their positions say nothing about this
                // batch.
                if (!o->activeSelf()) continue;
                ++cars;
                const int offset = static_cast<int>(o->position().z) - d;
                EXPECT_TRUE(offset == 0 || offset == 3 || offset == 9 || offset == 18 ||
                            offset == 30)
                    << "car at z " << o->position().z << " with d " << d;
                offsetsSeen.insert(offset);
            }
        // Five is only an upper limit, since attempts that draw a police, coin, energy or power
        // outcome add no traffic car.
        EXPECT_LE(cars, 5);
    }
    // Over 200 seeds each of the five depths must receive a car at least once, so a batch that
    // left one out would fail here.
    EXPECT_EQ(offsetsSeen, (std::set<int>{0, 3, 9, 18, 30}));
}

}  // namespace
}  // namespace varno::test
