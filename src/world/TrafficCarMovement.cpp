/*
 * Drives one pooled traffic car: each frame it sets its speed against the scrolling world, slides
 * and tilts toward the lane drawn on enabling, moves, then casts a ray ahead and runs the edge and
 * power tests. The order matters, since a speed changed after the relative speed is taken moves
 * the car only from the next frame on. What the ray meets decides whether two cars are set apart
 * or this one is destroyed.
 */
#include "world/TrafficCarMovement.h"

#include <cmath>

#include "driving/CarMovement.h"
#include "platform/Engine.h"
#include "world/RoadVehicle.h"
#include "world/TrafficGenerator.h"
#include "world/sidepropsmove.h"

namespace varno {

void TrafficCarMovement::reflect(ClassBuilder<TrafficCarMovement>& c) {
    VARNO_FIELDS(c, speed, finalSpeed, finalPos, pos, sidespeed, finalsidespeed, relSpeed,
                 possensor, frontSensorStartPoint, sensorLength, newAngle, trafic, noblast, car);
    VARNO_OPS(c, Destroy);
}
VARNO_REGISTER(TrafficCarMovement)

float trafficLaneDraw(int r) {
    switch (r) {
        case 0: return -2.8f;
        case 1: return -1.4f;
        case 2: return 2.8f;
        case 3: return 1.4f;
        default: return 0.0f;
    }
}

void TrafficCarMovement::start() {
    if (GameObject* g = engine().findWithTag("trafficmanager")) trafic = g->getComponent<TrafficGenerator>();
    if (GameObject* c = engine().findWithTag("mycar")) car = c->getComponent<CarMovement>();
}

void TrafficCarMovement::onEnable() {
    noblast = false;
    // Only the target is drawn, so a car last at 2.8 that draws 1 slides from there to -1.4.
    finalPos = trafficLaneDraw(engine().random().range(0, 5));
}

void TrafficCarMovement::update() {
    const float dt = engine().time().deltaTime;
    GameObject& self = gameObject();

    // World speed is negative while the player drives: 8 with -20 gives -12, so the player gains
    // on this car.
    relSpeed = speed + sidepropsmove::speed;

    newAngle = slideToward(pos, finalPos, sidespeed, dt);

    if (GameObject* body = self.child(0)) tiltBody(*body);

    if (std::abs(finalsidespeed - sidespeed) > 0.1f) sidespeed -= 3.0f * dt;

    const Vec3 at(pos, 0.1f, self.position().z);

    speed += speedStep(speed, finalSpeed, 2.0f, dt);

    placeAndAdvance(self, at, relSpeed * dt);

    // Read once for the sensor and the tests: nothing moves the car in between, unless the sensor
    // acts on what it meets.
    Vec3 p = self.position();
    if (lookAhead(p)) p = self.position();
    testEdgesAndPowers(*this, -10.0f, p);
}

void TrafficCarMovement::tiltBody(GameObject& body) {
    const Quat& now = body.localRotation();
    // Resting or not differs from one vehicle to the next: one test of the three together.
    const bool sameYaw = sameBits(restingYaw_, newAngle);
    const bool sameTilt = sameBits(restingTilt_, now);
    if (resting_ & sameYaw & sameTilt) return;
    const Quat next = tiltToward(now, slideYaw(newAngle));
    // Rest is declared only when the step gives its input back bit for bit; now is a reference, so
    // it is compared before the rotation is set.
    resting_ = sameFloatBits(next, now);
    restingTilt_ = next;
    restingYaw_ = newAngle;
    body.setLocalRotation(next);
}

bool TrafficCarMovement::lookAhead(const Vec3& position) {
    static ForwardMemo forwardOf;
    const Vec3 ahead = forwardOf(gameObject().rotation());
    possensor = position + ahead * frontSensorStartPoint;
    RaycastHit hit;
    if (!engine().physics().raycast(possensor, ahead, sensorLength, hit)) return false;
    const std::string& tag = hit.tag();
    if (tag == "road") return false;
    if (tag == "trafficcar")
        if (auto* ahead = hit.object->getComponent<TrafficCarMovement>()) {
            ahead->speed += 5.0f;
            // The nudge goes toward zero, 2.8 to 2.3 or -1.4 to -0.9, and leaves finalPos alone.
            ahead->pos += ahead->pos > 0.0f ? -0.5f : 0.5f;
            speed = 5.0f;
        }
    if (tag == "policecar") Destroy();
    if (tag == "mycar") {
        creditKill(car);
        Destroy();
    }
    return true;
}

void TrafficCarMovement::Destroy() { explode(gameObject(), trafic, noblast); }

}  // namespace varno
