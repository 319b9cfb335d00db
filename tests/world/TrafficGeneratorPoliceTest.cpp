// Police events: the 11th police outcome, the siren, the number of cars, their lanes (never the
// player's) and their depths behind the player.
#include <set>
#include <string>

#include "platform/Engine.h"
#include "world/GeneratorFixture.h"

namespace varno::test {
namespace {

// Police is outcome 4. Most tests preset policecount to reach the event at once, and the last two
// call policeCreate directly to look at placement alone.
class TrafficGeneratorPoliceTest : public GeneratorFixture {
protected:
    // The siren is heard through the camera's audio source, so plays and lastOneShot are read
    // there.
    AudioSource& siren() { return *engine->findWithTag("MainCamera")->getComponent<AudioSource>(); }
};

TEST_F(TrafficGeneratorPoliceTest, TheTenthPoliceOutcomeOnlyCounts) {
    for (int i = 1; i <= 10; ++i) {
        attempt(4);
        EXPECT_EQ(gen->policecount, i);
    }
    EXPECT_EQ(activeCount(gen->policeCarList), 0);
    EXPECT_EQ(siren().plays(), 0);
}

// The counter must already stand at 10 for an outcome to fire, and it then returns to 0. The draws
// come in a fixed order: the number of cars from {1, 3}, so 1 or 2, then a lane and a depth for
// each car.
TEST_F(TrafficGeneratorPoliceTest, TheEleventhPlacesOneOrTwoPoliceCarsWithTheSiren) {
    struct Case {
        int nop;
        std::vector<Draw> cars;  // per car: lane, then depth
        std::vector<Vec3> at;
    };
    const Case cases[] = {
        {1, {{0, 5, 0}, {-8, -15, -14}}, {{-2.8f, 0.073f, -14.0f}}},
        {2,
         {{0, 5, 4}, {-8, -15, -8}, {0, 5, 1}, {-8, -15, -11}},
         {{2.8f, 0.073f, -8.0f}, {-1.4f, 0.073f, -11.0f}}},
    };
    // The player is in the middle lane and no case draws lane 2, so no car is moved aside and the
    // drawn lanes appear unchanged.
    car->curpos = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE("nop " + std::to_string(c.nop));
        // The play count runs on across cases, so each case checks for one more than before.
        const int playsBefore = siren().plays();
        gen->policecount = 10;
        std::vector<Draw> draws{{1, 3, c.nop}};
        draws.insert(draws.end(), c.cars.begin(), c.cars.end());
        attempt(4, draws);
        EXPECT_EQ(gen->policecount, 0);
        EXPECT_EQ(gen->nop, c.nop);
        EXPECT_EQ(gen->AssitNop, c.nop);
        EXPECT_EQ(siren().plays(), playsBefore + 1);
        EXPECT_EQ(siren().lastOneShot(), gen->policesiren);
        ASSERT_EQ(activeCount(gen->policeCarList), c.nop);
        for (std::size_t i = 0; i < c.at.size(); ++i)
            EXPECT_EQ(gen->policeCarList[i]->position(), c.at[i]);
        // Returns the cars to the pool so the next case starts at copy 0 and its active count
        // holds only its own cars.
        for (GameObject* o : gen->policeCarList)
            o->setActive(false);
    }
}

TEST_F(TrafficGeneratorPoliceTest, TheSirenPlaysEvenWhenNoPoliceCarIsFree) {
    for (GameObject* o : gen->policeCarList) {
        o->setActive(true);
        o->setPosition(Vec3(1.4f, 0.073f, 20.0f));
    }
    gen->policecount = 10;
    attempt(4, {{1, 3, 2}, {0, 5, 0}, {0, 5, 1}});
    EXPECT_EQ(siren().plays(), 1);
    // AssitNop reaches 2 though no car was placed, so it counts tries and not cars.
    EXPECT_EQ(gen->AssitNop, 2);
    for (GameObject* o : gen->policeCarList)
        EXPECT_EQ(o->position(), Vec3(1.4f, 0.073f, 20.0f));
}

// A clash with the player's lane moves the police car to lane 0, or to 2.8 when the clash is in
// lane 0: never the player's lane.
TEST_F(TrafficGeneratorPoliceTest, APoliceCarIsNeverPlacedInThePlayersLane) {
    for (float curpos : kLaneCentres)
        for (int j = 0; j < 5; ++j) {
            SCOPED_TRACE("player at " + std::to_string(curpos) + ", lane draw " +
                         std::to_string(j));
            const float wanted = kLaneCentres[j];
            // With the player at -1.4, a draw of lane 1 moves the car to 0; with the player at 0,
            // a draw of lane 2 moves it to 2.8. Exact float comparison works because both values
            // come from kLaneCentres.
            const float expected = wanted != curpos ? wanted : wanted == 0.0f ? 2.8f : 0.0f;
            car->curpos = curpos;
            // Sets up a one-car event by hand, since the direct call skips the counter and the
            // draw that normally choose nop.
            gen->nop = 1;
            gen->AssitNop = 0;
            forceDraws(engine->random(), {{0, 5, j}, {-8, -15, -10}});
            gen->policeCreate();
            EXPECT_EQ(gen->posx, expected);
            EXPECT_NE(gen->posx, curpos);
            EXPECT_EQ(gen->policeCarList[0]->position(), Vec3(expected, 0.073f, -10.0f));
            gen->policeCarList[0]->setActive(false);
        }
}

// The draw runs from -8 towards an excluded -15, which leaves seven whole depths. Real seeds are
// used here instead of forced draws, to show the range that the generator itself asks for.
TEST_F(TrafficGeneratorPoliceTest, PoliceCarsStartAtWholeDepthsFromMinus14ToMinus8) {
    std::set<int> depths;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        engine->random().reseed(seed);
        gen->nop = 1;
        gen->AssitNop = 0;
        gen->policeCreate();
        const float z = gen->policeCarList[0]->position().z;
        // The cast drops any fraction, so the two sides agree only for a whole depth.
        EXPECT_EQ(z, static_cast<float>(static_cast<int>(z)));
        depths.insert(static_cast<int>(z));
        gen->policeCarList[0]->setActive(false);
    }
    // Comparing whole sets checks both directions: no depth outside the range, and each of the
    // seven reached within 300 seeds.
    EXPECT_EQ(depths, (std::set<int>{-14, -13, -12, -11, -10, -9, -8}));
}

}  // namespace
}  // namespace varno::test
