// The small behaviours that scene objects carry: timed switch-off, drag-to-turn, tyres, rotors,
// spinning coins and pickups, look-at. Each runs on a bare object in a headless engine.
#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "support/GameFixture.h"
#include "world/DestroyAfter.h"
#include "world/DrawControl.h"
#include "world/LookAtObject.h"
#include "world/RotateInPosition.h"
#include "world/cartire.h"
#include "world/coinsRotation.h"
#include "world/helicopterblade.h"
#include "world/powerrotate.h"
#include "world/sidepropsmove.h"

namespace varno::test {
namespace {

class SmallBehavioursTest : public GameFixture {
protected:
    template <class T>
    T& spawn(const char* name) {
        return engine->createObject(name).addComponent<T>();
    }
    // The turn from `before` to `after` about the axis, in degrees, signed.
    static float turnAbout(const Quat& before, const Quat& after, const Vec3& axis) {
        // The turn is taken in the frame of `before`, so it is the same whatever angle the object
        // had reached.
        const Quat delta = glm::inverse(before) * after;
        const float angle = glm::degrees(
            2.0f * std::atan2(glm::dot(Vec3(delta.x, delta.y, delta.z), axis), delta.w));
        // Twice the arctangent can lie anywhere within a full turn either way, partly because q
        // and -q are the same rotation. A turn of 30 degrees with its signs flipped comes out as
        // -330, and adding 360 restores it. A turn beyond 180 degrees is read as the shorter one
        // the other way, so tests must keep each measured step below half a turn.
        return angle > 180.0f ? angle - 360.0f : angle < -180.0f ? angle + 360.0f : angle;
    }
};

TEST_F(SmallBehavioursTest, DestroyAfterZeroSwitchesOffInTheFrameAfterActivation) {
    DestroyAfter& d = spawn<DestroyAfter>("Blast");
    GameObject& o = d.gameObject();
    step();
    EXPECT_FALSE(o.activeSelf());
    // Switching on again must start the delay afresh, not only the first time.
    for (int again = 0; again < 3; ++again) {
        o.setActive(true);
        EXPECT_TRUE(o.activeSelf());
        step();
        // The first activation was the one at creation, so this loop begins with the second.
        EXPECT_FALSE(o.activeSelf()) << "activation " << again + 2;
    }
}

TEST_F(SmallBehavioursTest, DestroyAfterCountsGameTime) {
    GameObject& o = engine->createObject("Blast");
    // Kept inactive while the component is added, so the 0.5 s delay is in place before
    // activation.
    o.setActive(false);
    o.addComponent<DestroyAfter>().time = 0.5f;
    o.setActive(true);
    // 0.4 s of the 0.5 s pass here. The paused frames would add 2 s if they counted, and the last
    // two bring the total to 0.6 s.
    step(4, 0.1f);
    EXPECT_TRUE(o.activeSelf());
    engine->time().timeScale = 0.0f;
    step(20, 0.1f);
    EXPECT_TRUE(o.activeSelf()) << "the delay stands still while the game is paused";
    engine->time().timeScale = 1.0f;
    step(2, 0.1f);
    EXPECT_FALSE(o.activeSelf());
}

struct TouchCase {
    const char* what;
    int touchCount;
    TouchPhase phase;
    float dx;
    float degreesPerSecond;  // the expected yaw rate
};

TEST_F(SmallBehavioursTest, RotateInPositionFollowsTheFirstMovingTouchOrSpinsIdle) {
    // The expected rate is 15 degrees a second when nothing drags, and -10 times dx while the
    // first finger moves: dx 3 gives -30. The first row leaves a moving touch with dx 30 in place
    // while the count is 0, so reading the touch without checking the count would give -300.
    const TouchCase cases[] = {
        {"no touch", 0, TouchPhase::Moved, 30.0f, 15.0f},
        {"a resting finger", 1, TouchPhase::Stationary, 0.0f, 15.0f},
        {"a finger just down", 1, TouchPhase::Began, 5.0f, 15.0f},
        {"dragging right", 1, TouchPhase::Moved, 3.0f, -30.0f},
        {"dragging left", 1, TouchPhase::Moved, -2.0f, 20.0f},
        {"two fingers, the first dragging", 2, TouchPhase::Moved, 1.0f, -10.0f},
    };
    RotateInPosition& r = spawn<RotateInPosition>("Showroom");
    const float dt = 0.1f;
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine->input().touchCount = c.touchCount;
        engine->input().touch.phase = c.phase;
        engine->input().touch.deltaPosition = Vec2(c.dx, 0.0f);
        // Turns add up from case to case, so each one is measured from where the last ended.
        const Quat before = r.gameObject().localRotation();
        step(1, dt);
        EXPECT_NEAR(turnAbout(before, r.gameObject().localRotation(), Vec3(0, 1, 0)),
                    c.degreesPerSecond * dt, 1e-3f);
    }
}

TEST_F(SmallBehavioursTest, TyresRollByTwiceTheWorldSpeedPerFrame) {
    cartire& tyre = spawn<cartire>("Tyre");
    for (float speed : {0.0f, -5.0f, 7.5f}) {
        SCOPED_TRACE("world speed " + std::to_string(speed));
        // The speed is static and shared, but constructing an Engine sets it back to 0, so the
        // last value does not reach the next test.
        sidepropsmove::speed = speed;
        // Two frame lengths with the same expected angle show that the roll is per frame and not
        // scaled by time.
        for (float dt : {0.01f, 0.05f}) {
            const Quat before = tyre.gameObject().localRotation();
            step(1, dt);
            EXPECT_NEAR(turnAbout(before, tyre.gameObject().localRotation(), Vec3(1, 0, 0)),
                        std::fabs(2.0f * speed), 1e-3f);
        }
    }
}

TEST_F(SmallBehavioursTest, SpinnersTurnAboutTheVerticalAxisByTheirRate) {
    helicopterblade& rotor = spawn<helicopterblade>("Rotor");
    powerrotate& pickup = spawn<powerrotate>("Pickup");
    pickup.speed = 90.0f;
    const Quat rotorBefore = rotor.gameObject().localRotation();
    const Quat pickupBefore = pickup.gameObject().localRotation();
    // The rotor turns 2000 degrees a second, so the frame is kept short: 0.05 s gives 100 degrees,
    // while 0.1 s would give 200 and be read as -160.
    step(1, 0.05f);
    EXPECT_NEAR(turnAbout(rotorBefore, rotor.gameObject().localRotation(), Vec3(0, 1, 0)), 100.0f,
                1e-2f);
    EXPECT_NEAR(turnAbout(pickupBefore, pickup.gameObject().localRotation(), Vec3(0, 1, 0)), 4.5f,
                1e-3f);
}

// The set-up angle is a whole number of radians in [0, 180); the frames then add 200 a second.
TEST_F(SmallBehavioursTest, CoinsStartAtAScatteredAngleAndSpin) {
    // Both ends of the draw, whose upper bound 180 is itself excluded, and two values between.
    for (int k : {0, 1, 57, 179}) {
        SCOPED_TRACE("k = " + std::to_string(k));
        // Must come before the coin exists, since its set-up makes the draw.
        forceDraws(engine->random(), {{0, 180, k}});
        coinsRotation& coin = spawn<coinsRotation>("Coin");
        // A frame of no length lets the set-up run without adding any spin.
        step(1, 0.0f);
        // angleAxis takes radians, so k = 57 is about 3266 degrees, which faces the same way as
        // 26.
        const Quat expected = glm::angleAxis(static_cast<float>(k), Vec3(0, 1, 0));
        // The absolute value is needed because a quaternion and its negative stand for the same
        // rotation.
        EXPECT_NEAR(std::fabs(glm::dot(coin.gameObject().localRotation(), expected)), 1.0f, 1e-5f);
        const Quat before = coin.gameObject().localRotation();
        step(1, 0.01f);
        EXPECT_NEAR(turnAbout(before, coin.gameObject().localRotation(), Vec3(0, 1, 0)), 2.0f,
                    1e-3f);
        coin.gameObject().setActive(false);
    }
}

TEST_F(SmallBehavioursTest, LookAtObjectFacesItsTargetWherever) {
    LookAtObject& looker = spawn<LookAtObject>("Looker");
    GameObject& target = engine->createObject("Target");
    looker.obj = &target;
    for (Vec3 at : {Vec3(0, 0, 5), Vec3(3, 1, -2), Vec3(-4, -2, 0.5f)}) {
        target.setPosition(at);
        step();
        const Vec3 towards = glm::normalize(at - looker.gameObject().position());
        // Two unit vectors have a dot product of 1 only when they point the same way.
        EXPECT_NEAR(glm::dot(looker.gameObject().forward(), towards), 1.0f, 1e-4f);
    }
    looker.obj = nullptr;
    step();  // no target: nothing to face, nothing breaks
}

}  // namespace
}  // namespace varno::test
