#pragma once
// The gameplay scene after its set-up, with the generator's pools built and the drive marked as
// started without stepping, so spawn attempts can be made one by one between frames.
#include <array>
#include <vector>

#include "driving/CarMovement.h"
#include "support/GameFixture.h"
#include "world/DrawControl.h"
#include "world/TrafficGenerator.h"

namespace varno::test {

inline constexpr std::array<float, 5> kLaneCentres = {-2.8f, -1.4f, 0.0f, 1.4f, 2.8f};

class GeneratorFixture : public GameFixture {
protected:
    void SetUp() override {
        load(kGameplayScene);
        step();
        gen = &find<TrafficGenerator>();
        car = &find<CarMovement>();
        car->startRun = true;
    }

    static int activeCount(const std::vector<GameObject*>& pool) {
        int n = 0;
        for (GameObject* o : pool)
            n += o->activeInHierarchy() ? 1 : 0;
        return n;
    }

    // Every pooled object of the road, for "nothing was placed" checks.
    std::vector<const std::vector<GameObject*>*> allPools() const {
        return {&gen->trafficList1,  &gen->trafficList2, &gen->trafficList3,     &gen->trafficList4,
                &gen->policeCarList, &gen->coinsList,    &gen->trafficBlastList, &gen->energyList,
                &gen->jetList,       &gen->bikeList,     &gen->monsterList,      &gen->tankList};
    }
    int activeInAllPools() const {
        int n = 0;
        for (auto* pool : allPools())
            n += activeCount(*pool);
        return n;
    }

    // One attempt whose outcome draw gives r, followed by the given draws.
    void attempt(int r, const std::vector<Draw>& then = {}) {
        std::vector<Draw> draws{{0, 8, r}};
        draws.insert(draws.end(), then.begin(), then.end());
        forceDraws(engine->random(), draws);
        gen->TrafficPosition();
    }

    TrafficGenerator* gen = nullptr;
    CarMovement* car = nullptr;
};

}  // namespace varno::test
