// On a road kept full of traffic and police cars, a ray cast shorter along the same line at the
// same moment meets nothing when the longer ray meets nothing within the shorter length: what a
// police car takes for its short ray's answer when its long ray meets nothing that near. Checked
// on every ray of the drive, at the police car's short length and just short of each hit.
#include <cmath>
#include <random>

#include "platform/Physics.h"
#include "world/TrafficFixture.h"

namespace varno::test {
namespace {

struct Tally {
    long shorter = 0;
    long justShortOfHits = 0;
    long differ = 0;
};

void checkShorterRays(Physics& physics, Tally& tally) {
    const float policeShort = PoliceCar{}.sensorLength;
    physics.watchRays([&physics, &tally, policeShort](const Vec3& origin, const Vec3& direction,
                                                      float length, bool found,
                                                      const RaycastHit& hit) {
        auto check = [&](float shorter) {
            if (!(shorter > 0.0f) || shorter > length || (found && hit.distance <= shorter)) return;
            ++tally.shorter;
            RaycastHit near;
            tally.differ += physics.raycastEveryBox(origin, direction, shorter, near) ? 1 : 0;
        };
        check(policeShort);
        if (!found) return;
        const long before = tally.shorter;
        check(std::nextafter(hit.distance, 0.0f));
        tally.justShortOfHits += tally.shorter - before;
    });
}

class PoliceRayPairTest : public TrafficFixture {
protected:
    // Freed copies come back on the road ahead, police cars behind as the generator sends them.
    void keepDense(std::minstd_rand& places) {
        std::uniform_real_distribution<float> depth(15.0f, 125.0f);
        for (auto* pool : {&generator->trafficList1, &generator->trafficList2,
                           &generator->trafficList3, &generator->trafficList4})
            for (GameObject* copy : *pool)
                if (!copy->activeInHierarchy()) {
                    copy->setPosition(Vec3(0.0f, 0.0f, depth(places)));
                    copy->setActive(true);
                }
        while (firstFree(generator->policeCarList)) {
            generator->nop = 1;
            generator->AssitNop = 0;
            generator->policeCreate();
        }
    }
};

TEST_F(PoliceRayPairTest, AShorterRayMeetsNothingWhereTheLongerOneMetNothing) {
    Tally tally;
    checkShorterRays(engine->physics(), tally);
    std::minstd_rand places(7);
    for (int f = 0; f < 12000; ++f) {
        keepDense(places);
        step();
    }
    EXPECT_EQ(tally.differ, 0) << "of " << tally.shorter << " shorter rays";
    EXPECT_GT(tally.shorter, 80000) << "the vehicles should drive every frame";
    EXPECT_GT(tally.justShortOfHits, 20000) << "and close in on what is ahead now and then";
}

}  // namespace
}  // namespace varno::test
