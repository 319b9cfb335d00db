// The follow camera: its depths for the car's speed ratio and the turbo shake budget.
#include <cmath>
#include <string>

#include "driving/CameraMovement.h"
#include "driving/CarMovement.h"
#include "platform/Engine.h"
#include "support/GameFixture.h"

namespace varno::test {
namespace {

class CameraMovementTest : public GameFixture {
protected:
    // The step after loading gives the scene's objects one frame before the tests look them up and
    // change them.
    void SetUp() override {
        load(kGameplayScene);
        step();
        car = &find<CarMovement>();
        cam = &find<CameraMovement>();
        car->finalAcc = 0.0f;  // speeds stay where a test puts them
    }
    void holdSpeeds(float finalSpeed, float currentSpeed) {
        car->finalSpeed = finalSpeed;
        car->currentSpeed = currentSpeed;
    }
    Vec3 camPos() const { return cam->gameObject().position(); }

    CarMovement* car = nullptr;
    CameraMovement* cam = nullptr;
};

TEST_F(CameraMovementTest, TheSceneWiresTheCameraToTheCar) {
    EXPECT_EQ(cam->car, car);
    EXPECT_EQ(cam->gameObject().tag, "MainCamera");
    EXPECT_NE(cam->gameObject().getComponent<AudioSource>(), nullptr);
    // The depths in the tests below are worked out from this scene value.
    EXPECT_FLOAT_EQ(cam->posZ, -7.15f);
}

struct RestCase {
    const char* what;
    float finalSpeed, currentSpeed;
    float rest;
};

// At a nonzero target speed the rest depth is -7.15 minus currentSpeed / finalSpeed: -8.5 / -17 is
// 0.5, which gives -7.65. With a target speed of 0 that ratio has no value, and a current speed of
// -10 moves the camera back by a third.
TEST_F(CameraMovementTest, TheCameraSettlesAtTheDepthOfTheSpeedRatio) {
    const RestCase cases[] = {
        {"at the target speed", -17.0f, -17.0f, -8.15f},
        {"standing before the start", -17.0f, 0.0f, -7.15f},
        {"after a hit that halved the speed", -17.0f, -8.5f, -7.65f},
        {"coasting after the countdown", 0.0f, -10.0f, -7.15f - 1.0f / 3.0f},
    };
    for (const RestCase& c : cases) {
        SCOPED_TRACE(c.what);
        holdSpeeds(c.finalSpeed, c.currentSpeed);
        // The cases share one camera, so each starts from the depth the last one left. Every frame
        // keeps 97.2% of the gap, and after 1000 frames what is left is far below the tolerance.
        step(1000);
        EXPECT_NEAR(camPos().z, c.rest, 1e-3f);
        EXPECT_EQ(camPos().x, 0.0f);
        EXPECT_FLOAT_EQ(camPos().y, 3.3f);
    }
}

TEST_F(CameraMovementTest, EachFrameCoversTwoPointEightPercentOfTheRemainingDepth) {
    holdSpeeds(-20.0f, -20.0f);
    cam->gameObject().setPosition(Vec3(0.0f, 3.3f, -5.0f));
    step();
    // The gap from -5 to -8.15 is -3.15, and 2.8% of it is -0.0882, so the camera lands at
    // -5.0882.
    EXPECT_NEAR(camPos().z, -5.0f + (-8.15f + 5.0f) * 0.028f, 1e-5f);
    // The offset that takes the rest depth from -7.15 to -8.15.
    EXPECT_FLOAT_EQ(cam->tempPosz, -1.0f);
}

TEST_F(CameraMovementTest, WithBothSpeedsZeroTheCameraKeepsItsDepth) {
    holdSpeeds(0.0f, 0.0f);
    cam->gameObject().setPosition(Vec3(0.4f, 2.0f, -7.9f));
    step(10);
    // Only the depth is kept: x and y still go back to 0 and 3.3.
    EXPECT_EQ(camPos(), Vec3(0.0f, 3.3f, -7.9f));
}

// The budget drains by decreaseFactor per second; the frame it is found spent it refills
// without a shake, and it carries over from one turbo to the next.
TEST_F(CameraMovementTest, TheTurboShakeDrainsAndRefillsItsBudget) {
    const float dt = 0.5f;
    cam->decreaseFactor = 1.0f;
    cam->shakeAmount = 0.1f;
    car->turboOn = true;
    EXPECT_FLOAT_EQ(cam->shake, 12.0f);
    // 24 frames of 0.5 s drain exactly the 12 of the budget at a decreaseFactor of 1.
    for (int frame = 1; frame <= 24; ++frame) {
        const Vec3 before = camPos();
        step(1, dt);
        EXPECT_FLOAT_EQ(cam->shake, 12.0f - frame * dt);
        // A shake moves the camera by at most shakeAmount from one frame to the next; the 1e-6
        // allows for rounding.
        EXPECT_LE(glm::length(camPos() - before), 0.1f + 1e-6f);
    }
    EXPECT_FLOAT_EQ(cam->shake, 0.0f);
    const Vec3 spent = camPos();
    step(1, dt);
    EXPECT_FLOAT_EQ(cam->shake, 12.0f);
    EXPECT_EQ(camPos(), spent) << "no shake in the frame that refills";
    step(1, dt);
    EXPECT_FLOAT_EQ(cam->shake, 11.5f);

    car->turboOn = false;
    holdSpeeds(-17.0f, -17.0f);
    step(3, dt);
    EXPECT_FLOAT_EQ(cam->shake, 11.5f) << "the budget waits for the next turbo";
    EXPECT_EQ(camPos().x, 0.0f) << "leaving the turbo snaps back to the centre line";
    EXPECT_FLOAT_EQ(camPos().y, 3.3f);
}

// Uses the scene's own decreaseFactor and shakeAmount, so a change to either that empties the
// budget within 10 s (600 frames of 1/60 s) fails here.
TEST_F(CameraMovementTest, TheScenesShakeLastsAWholeTurbo) {
    car->turboOn = true;
    const float dt = 1.0f / 60.0f;
    for (int frame = 0; frame < 600; ++frame) {
        step(1, dt);
        ASSERT_GT(cam->shake, 0.0f) << "budget spent after " << frame + 1 << " frames";
    }
}

}  // namespace
}  // namespace varno::test
