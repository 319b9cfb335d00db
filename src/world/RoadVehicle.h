#pragma once
// What traffic and police cars share: the kill credit to the player, the pooled blast of
// Destroy(), and the end-of-frame tests on the road edges, the power vehicles and recycling.
#include <array>
#include <cmath>

#include "driving/CarMovement.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "world/AlongForward.h"
#include "world/TrafficGenerator.h"

namespace varno {

// How far ahead of the car traffic is recycled, as its generator sets it.
inline float farEdgeOf(const TrafficGenerator* trafic) {
    return trafic ? trafic->farEdge : TrafficGenerator::kFarEdge;
}

// The three calls on the player's car, in this order, when a vehicle dies because of the player.
void creditKill(CarMovement* car);

// Shows the first free blast of the generator's pool at the vehicle (unless noblast), then
// switches the vehicle off, which returns it to its pool.
void explode(GameObject& vehicle, TrafficGenerator* trafic, bool noblast);

// Lateral motion toward finalPos at sidespeed, with no snapping: a vehicle comes to rest
// anywhere within 0.1 of its target. Returns the body's yaw target: +6, -6 or 0 degrees.
// Whether a vehicle slides, and which way, changes from one vehicle to the next: the step is
// worked out either way and picked, as the branches would have left it.
inline float slideToward(float& pos, float finalPos, float sidespeed, float dt) {
    const bool resting = std::abs(finalPos - pos) <= 0.1f;
    const bool right = finalPos > pos;
    const float slid = pos + pick(right, sidespeed * dt, -sidespeed * dt);
    pos = pick(resting, pos, slid);
    return pick(resting, 0.0f, pick(right, 6.0f, -6.0f));
}

// The change of speed toward the target at `rate` a second, up when at it. Its own product, never
// fused with the sum it goes into: the bits are those of `rate * dt` with the sign chosen.
inline float speedStep(float speed, float target, float rate, float dt) {
    return pick(speed > target, -rate, rate) * dt;
}

// slideToward's three angles, turned once before the game starts: asked every frame by every
// vehicle, they are read without a check that they were made.
inline const std::array<Quat, 3> kSlideTurns = {eulerRotation(Vec3(0.0f, 0.0f, 0.0f)),
                                                eulerRotation(Vec3(0.0f, 6.0f, 0.0f)),
                                                eulerRotation(Vec3(0.0f, -6.0f, 0.0f))};

// slideToward's three angles, in kSlideTurns' order.
inline constexpr std::array<float, 3> kSlideAngles = {0.0f, 6.0f, -6.0f};

// One of slideToward's three angles turned as eulerRotation turns it; null for any other angle
// (-0 included). Which of the three a vehicle asks for follows its slide, which no predictor
// foresees: the place is worked out from the bits, and the one test left (is it that angle?)
// always passes on the road.
inline const Quat* madeSlideYaw(float degrees) {
    const int at = static_cast<int>(sameFloatBits(degrees, 6.0f)) +
                   2 * static_cast<int>(sameFloatBits(degrees, -6.0f));
    if (!sameFloatBits(degrees, kSlideAngles[at])) return nullptr;
    return &kSlideTurns[at];
}

// The body's yaw of that many degrees, as eulerRotation turns it. Inline, so that a made turn is
// read straight from where it was made, not handed back in two registers and stored in halves.
inline Quat slideYaw(float degrees) {
    if (const Quat* made = madeSlideYaw(degrees)) return *made;
    return eulerRotation(Vec3(0.0f, degrees, 0.0f));
}

// The body's step a fifth of the way from `now` toward `target`, normalised. A blend whose squared
// length comes out as exactly 1 is its own normal (the root and the reciprocal are both 1, and a
// product with 1 keeps every bit), so the root and the division are not done for it: the long
// return to upright after a slide runs at length 1 for hundreds of frames.
inline Quat tiltToward(const Quat& now, const Quat& target) {
    const Quat blend = glm::lerp(now, target, 0.2f);
    const float squared = squaredLength(blend);
    if (squared == 1.0f) return blend;
    return normalised(blend, squared);
}

// Each test sees the current position p, independently and in this order; a vehicle already
// destroyed by one is still subject to the later ones. `behind` is the depth past which the
// vehicle is recycled without a blast or credit. A power's flag is asked before the depth: off
// for most of a drive, it settles the test the same way frame after frame, where the depth of
// one vehicle says nothing of the next's.
template <class Vehicle>
void testEdgesAndPowers(Vehicle& v, float behind, const Vec3& p) {
    CarMovement* car = v.car;
    if (p.x > 2.8f) {
        creditKill(car);
        v.Destroy();
    }
    if (p.x < -2.8f) {
        creditKill(car);
        v.Destroy();
    }
    if (car && car->missionjeton && p.z < -4.0f) {
        creditKill(car);
        v.Destroy();
    }
    // The shot removes the vehicle before it can meet the car, so the shot itself counts the
    // tank's kill.
    if (car && car->missiontankon && p.z < 15.0f && v.finalPos == car->curpos) {
        car->tankexp();
        car->missiontankkill += 1;
        creditKill(car);
        v.Destroy();
    }
    if (p.z < behind) {
        v.noblast = true;
        v.Destroy();
    }
    if (p.z > farEdgeOf(v.trafic)) {
        v.noblast = true;
        v.Destroy();
    }
}

}  // namespace varno
