// The checkpoint gate: 995 - dist ahead, at the car's depth when the checkpoint is counted, far
// behind a frame later and 995 ahead again after that.
#include <string>

#include "driving/CarMovement.h"
#include "driving/CheckPointScript.h"
#include "platform/Engine.h"
#include "support/GameFixture.h"

namespace varno::test {
namespace {

class CheckPointScriptTest : public GameFixture {
protected:
    void SetUp() override {
        load(kGameplayScene);
        step();
        car = &find<CarMovement>();
        gate = &find<CheckPointScript>().gameObject();
    }
    float gateZ() const { return gate->position().z; }

    CarMovement* car = nullptr;
    GameObject* gate = nullptr;
};

TEST_F(CheckPointScriptTest, TheGateStands995MinusDistAhead) {
    EXPECT_EQ(find<CheckPointScript>().car, car);
    for (float d : {0.0f, 250.5f, 990.0f}) {
        car->dist = d;
        step();
        EXPECT_EQ(gate->position(), Vec3(0.0f, 0.001f, 995.0f - d)) << "dist " << d;
    }
}

struct NearCase {
    float z, dist;
    float expected;
};

// Within [-10, -4) the gate is held back by the meters still missing; elsewhere it is placed.
TEST_F(CheckPointScriptTest, NearTheCarTheGateIsHeldBackByTheMissingMeters) {
    const NearCase cases[] = {
        {-10.0f, 999.0f, -11.0f}, {-4.01f, 999.5f, -4.51f},
        {-4.0f, 999.5f, -4.5f},   // -4 is outside: placed at 995 - dist
        {-10.01f, 990.0f, 5.0f},  // below -10 too
        {-5.0f, 0.0f, -1005.0f},  // the reset of dist throws it far behind
    };
    for (const NearCase& c : cases) {
        SCOPED_TRACE("gate at " + std::to_string(c.z) + ", dist " + std::to_string(c.dist));
        gate->setPosition(Vec3(0.0f, 0.001f, c.z));
        car->dist = c.dist;
        step();
        EXPECT_NEAR(gateZ(), c.expected, 1e-3f);
    }
}

TEST_F(CheckPointScriptTest, TheGateMeetsTheCarAtTheCheckpointOfADrive) {
    run("call CarMovement.TaptoStart");
    car->finalAcc = 0.0f;
    car->finalSpeed = car->currentSpeed = -20.0f;  // 50 m a second
    car->dist = 990.1f;
    std::vector<float> gates;
    int checkpointFrame = -1;
    for (int frame = 0; frame < 40 && checkpointFrame < 0; ++frame) {
        step();
        gates.push_back(gateZ());
        if (car->missioncheckpointCount == 1) checkpointFrame = frame;
    }
    ASSERT_GT(checkpointFrame, 0) << "no checkpoint counted";
    EXPECT_NEAR(gates[checkpointFrame - 1], -5.0f, 1.0f) << "at the car when dist passes 1000";
    EXPECT_LT(gates[checkpointFrame], -990.0f) << "far behind once dist restarts";
    step();
    EXPECT_NEAR(gateZ(), 995.0f - car->dist, 1e-3f);
    EXPECT_GT(gateZ(), 990.0f);
}

}  // namespace
}  // namespace varno::test
