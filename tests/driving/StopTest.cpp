#include "driving/DriveFixture.h"

namespace varno::test {
namespace {

class StopTest : public DriveFixture {};

// Cars whose acceleration steps do not land within 0.01 of rest would otherwise creep back and
// forth around 0 for ever after the countdown ran out.
TEST_F(StopTest, EveryCarComesToRestAfterTheCountdownEvenAfterABump) {
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE("car " + std::to_string(index));
        startDrive(index);
        car().currentSpeed = -5.0f;  // as after a bump
        car().timeGO = 0.001f;
        for (int i = 0; i < 600 && car().startRun; ++i) step(1, kFrame);
        EXPECT_FALSE(car().startRun);
        EXPECT_FLOAT_EQ(car().currentSpeed, 0.0f);
        EXPECT_TRUE(car().continue_Obj == nullptr || car().continue_Obj->activeSelf());
    }
}

TEST_F(StopTest, TapBeforeTheCarRollsDoesNotEndTheDrive) {
    openScene();
    car().currentSpeed = 0.0f;
    run("click $TaptoStart");
    step(10, kFrame);
    EXPECT_TRUE(car().startRun);
    EXPECT_LT(car().currentSpeed, -0.1f);
}

TEST_F(StopTest, PreBoughtJetGlidesToTheCentreLane) {
    openScene();
    engine->store().setInt(keys::Level, 30);  // the jet
    placeCar(2.8f);
    car().powerboost = true;
    step(30, kFrame);
    run("click $TaptoStart");
    step(120, kFrame);
    EXPECT_EQ(car().powerCarIndex, 3);
    EXPECT_NEAR(carX(), 0.0f, 0.05f);
}

}  // namespace
}  // namespace varno::test
