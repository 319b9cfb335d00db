// Coin rows, the energy counter and the power pickups: fixed depths, lane draws, counters and
// the choice of power pickup by ownership.
#include <string>

#include "world/GeneratorFixture.h"

namespace varno::test {
namespace {

using List = std::vector<GameObject*> TrafficGenerator::*;

// Each test drives one outcome through attempt: 5 for coins, 6 for energy, 7 for power. The list
// after it fixes the draws that outcome makes, each as range start, exclusive end and forced
// value, so {0, 5, 3} is a lane draw of 3.
class TrafficGeneratorPickupsTest : public GeneratorFixture {};

// Lane draw r = 0..4 gives -2.8, -1.4, 0, 1.4, 2.8.
TEST_F(TrafficGeneratorPickupsTest, CoinRowsGoToTheDrawnLaneAtDepth100) {
    for (int lane = 0; lane < 5; ++lane) {
        SCOPED_TRACE("lane draw " + std::to_string(lane));
        // A depth other than 100, so a row placed at the attempt's own depth would fail the
        // position check.
        gen->dist = 71;
        attempt(5, {{0, 5, lane}});
        EXPECT_EQ(gen->posx, kLaneCentres[lane]);
        EXPECT_TRUE(gen->coinsList[0]->activeSelf());
        EXPECT_EQ(gen->coinsList[0]->position(), Vec3(kLaneCentres[lane], 0.0f, 100.0f));
        // Frees copy 0 again, so each lane is tested on the same copy. The two attempts after the
        // loop leave it active, which pushes the second row to copy 1.
        gen->coinsList[0]->setActive(false);
    }
    attempt(5, {{0, 5, 0}});
    attempt(5, {{0, 5, 4}});
    EXPECT_TRUE(gen->coinsList[1]->activeSelf()) << "a second row takes the next free copy";
    EXPECT_EQ(gen->coinsList[1]->position().x, 2.8f);
}

// The counter goes 1, 2, then back to 0 on the outcome that places the pickup. Lane draw 3 gives x
// = 1.4, and the depth is 90 although dist is 104.
TEST_F(TrafficGeneratorPickupsTest, EveryThirdEnergyOutcomePlacesTheEnergyPickup) {
    GameObject* pickup = gen->energyList[0];
    gen->dist = 104;
    attempt(6);
    EXPECT_EQ(gen->countEnergy, 1);
    attempt(6);
    EXPECT_EQ(gen->countEnergy, 2);
    EXPECT_FALSE(pickup->activeSelf());
    attempt(6, {{0, 5, 3}});
    EXPECT_EQ(gen->countEnergy, 0);
    EXPECT_TRUE(pickup->activeSelf());
    EXPECT_EQ(pickup->position(), Vec3(1.4f, 0.5f, 90.0f));

    // Still on the road when the counter fires again: the counter resets, nothing moves.
    gen->countEnergy = 2;
    // Lane draw 0 would put the pickup at -2.8, so an unchanged x of 1.4 shows that it was not
    // placed again.
    attempt(6, {{0, 5, 0}});
    EXPECT_EQ(gen->countEnergy, 0);
    EXPECT_EQ(pickup->position(), Vec3(1.4f, 0.5f, 90.0f));
}

TEST_F(TrafficGeneratorPickupsTest, EnergyOutcomesNeitherCountNorSpawnDuringATurbo) {
    car->turboOn = true;
    // One short of firing, so the first attempt would place the pickup if the turbo did not block
    // it. Four attempts matter too: an unblocked counter would run 0, 1, 2, 0 and miss the
    // expected 2, while three attempts would bring it back to 2.
    gen->countEnergy = 2;
    for (int i = 0; i < 4; ++i)
        attempt(6, {{0, 5, 2}});
    EXPECT_EQ(gen->countEnergy, 2);
    EXPECT_FALSE(gen->energyList[0]->activeSelf());
}

TEST_F(TrafficGeneratorPickupsTest, PowerOutcomesNeitherCountNorSpawnWhileAPowerVehicleIsOn) {
    // The monster truck is owned and k is forced to 0, so a firing counter would have something to
    // place. Only powerCarOn can then explain the empty road.
    gen->powerStatus = 1;
    car->powerCarOn = true;
    // Unblocked, three outcomes would take the counter from 4 to 0, 1 and 2, so the final 4 shows
    // that none was counted.
    gen->countpower = 4;
    for (int i = 0; i < 3; ++i)
        attempt(7, {{0, 5, 2}, {0, 4, 0}});
    EXPECT_EQ(gen->countpower, 4);
    EXPECT_EQ(activeInAllPools(), 0);
}

TEST_F(TrafficGeneratorPickupsTest, EveryFifthPowerOutcomeFiresTheCounter) {
    gen->powerStatus = 1;
    for (int i = 1; i <= 4; ++i) {
        attempt(7);
        EXPECT_EQ(gen->countpower, i);
    }
    EXPECT_EQ(activeInAllPools(), 0);
    // The fifth outcome draws the lane first and then k: lane 0 gives x = -2.8 and k = 0 picks the
    // monster truck, at the fixed depth of 85.
    attempt(7, {{0, 5, 0}, {0, 4, 0}});
    EXPECT_EQ(gen->countpower, 0);
    EXPECT_TRUE(gen->monsterList[0]->activeSelf());
    EXPECT_EQ(gen->monsterList[0]->position(), Vec3(-2.8f, 0.0f, 85.0f));
}

// At most one power pickup on the road: the counter firing while one is out resets and places
// nothing, whichever of the four it is.
TEST_F(TrafficGeneratorPickupsTest, APowerPickupOnTheRoadBlocksTheNextOne) {
    // With everything owned, k = 3 below would choose the jet. In the first three rounds the jet
    // is free, so only the pickup already out can hold it back.
    gen->powerStatus = gen->powerStatus1 = gen->powerStatus2 = gen->powerStatus3 = 1;
    for (List out : {&TrafficGenerator::monsterList, &TrafficGenerator::tankList,
                     &TrafficGenerator::bikeList, &TrafficGenerator::jetList}) {
        GameObject* onRoad = (gen->*out)[0];
        onRoad->setActive(true);
        onRoad->setPosition(Vec3(0.0f, 0.0f, 40.0f));
        gen->countpower = 4;
        attempt(7, {{0, 5, 1}, {0, 4, 3}});
        EXPECT_EQ(gen->countpower, 0);
        EXPECT_EQ(activeInAllPools(), 1);
        EXPECT_EQ(onRoad->position(), Vec3(0.0f, 0.0f, 40.0f));
        // Clears the road for the next round, which expects exactly one active object over all
        // pools.
        onRoad->setActive(false);
    }
}

// One row of the choice table: the ownership flags in the order of powerStatus to powerStatus3,
// the forced k, and the pool that must supply the pickup.
struct ChoiceCase {
    std::array<int, 4> owned;  // monster, tank, bike, jet
    int k;
    List expected;  // null: nothing placed
};

TEST_F(TrafficGeneratorPickupsTest, ThePowerPickupIsChosenByOwnershipWithFallbacks) {
    const List monster = &TrafficGenerator::monsterList, tank = &TrafficGenerator::tankList,
               bike = &TrafficGenerator::bikeList, jet = &TrafficGenerator::jetList;
    // The rows fit a walk down from k to the first owned vehicle, ending at the monster truck.
    // With monster and tank owned, k = 3 passes jet and bike and lands on the tank.
    const ChoiceCase cases[] = {
        // Only the monster truck owned: every pickup is the monster's.
        {{1, 0, 0, 0}, 0, monster},
        {{1, 0, 0, 0}, 1, monster},
        {{1, 0, 0, 0}, 2, monster},
        {{1, 0, 0, 0}, 3, monster},
        // k = 0 tests the monster's ownership; the fallbacks do not.
        {{0, 0, 0, 0}, 0, nullptr},
        {{0, 0, 0, 0}, 1, monster},
        {{0, 0, 0, 0}, 3, monster},
        {{1, 1, 0, 0}, 1, tank},
        {{1, 1, 0, 0}, 2, tank},
        {{1, 1, 0, 0}, 3, tank},
        {{1, 0, 1, 0}, 1, monster},
        {{1, 0, 1, 0}, 2, bike},
        {{1, 0, 1, 0}, 3, bike},
        {{1, 0, 0, 1}, 2, monster},
        {{1, 0, 0, 1}, 3, jet},
        {{1, 1, 0, 1}, 2, tank},
        {{1, 1, 1, 1}, 0, monster},
        {{1, 1, 1, 1}, 1, tank},
        {{1, 1, 1, 1}, 2, bike},
        {{1, 1, 1, 1}, 3, jet},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE("owned " + std::to_string(c.owned[0]) + std::to_string(c.owned[1]) +
                     std::to_string(c.owned[2]) + std::to_string(c.owned[3]) + ", k " +
                     std::to_string(c.k));
        gen->powerStatus = c.owned[0];
        gen->powerStatus1 = c.owned[1];
        gen->powerStatus2 = c.owned[2];
        gen->powerStatus3 = c.owned[3];
        // Set again for each case because firing resets the counter to 0.
        gen->countpower = 4;
        gen->dist = 73;
        attempt(7, {{0, 5, 4}, {0, 4, c.k}});
        EXPECT_EQ(gen->countpower, 0);
        for (List pool : {monster, tank, bike, jet}) {
            GameObject* pickup = (gen->*pool)[0];
            // All four pools are checked, so a wrong extra pickup fails as well as a missing one.
            // A null expected matches no pool, which requires all four to be inactive.
            EXPECT_EQ(pickup->activeSelf(), pool == c.expected);
            if (pool == c.expected) {
                EXPECT_EQ(pickup->position(), Vec3(2.8f, 0.0f, 85.0f));
            }
            // A pickup left active here would block the placement in the next case.
            pickup->setActive(false);
        }
    }
}

}  // namespace
}  // namespace varno::test
