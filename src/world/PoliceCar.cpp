#include "world/PoliceCar.h"

#include <cmath>

#include "driving/CarMovement.h"
#include "platform/Engine.h"
#include "world/RoadVehicle.h"
#include "world/TrafficCarMovement.h"
#include "world/TrafficGenerator.h"
#include "world/sidepropsmove.h"

namespace varno {

void PoliceCar::reflect(ClassBuilder<PoliceCar>& c) {
    VARNO_FIELDS(c, speed, finalSpeed, finalPos, pos, sidespeed, finalsidespeed, relSpeed,
                 possensor, frontSensorStartPoint, sensorLength, newAngle, trafic, noblast, car, n,
                 check, m);
    VARNO_OPS(c, Destroy);
}
VARNO_REGISTER(PoliceCar)

void PoliceCar::start() {
    // Looked up once; without a tagged object the pointer is not set here, which is why chase()
    // tests car.
    if (GameObject* g = engine().findWithTag("trafficmanager")) trafic = g->getComponent<TrafficGenerator>();
    if (GameObject* c = engine().findWithTag("mycar")) car = c->getComponent<CarMovement>();
}

// A car that is switched on again starts with the flag false, whatever its last use left.
void PoliceCar::onEnable() { noblast = false; }

void PoliceCar::update() {
    const float dt = engine().time().deltaTime;

    // 1. Dodge cooldown.
    if (check) {
        m += dt;
        if (m > 0.3f) {
            check = false;
            m = 0.0f;
        }
    }
    chase(dt);
    steer(dt);

    // Nothing between the sensor and the two rays turns the car: one forward serves all three.
    static ForwardMemo forwardOf;
    GameObject& self = gameObject();
    const Vec3 ahead = forwardOf(self.rotation());
    const Vec3 p = self.position();
    possensor = p + ahead * frontSensorStartPoint;
    // Read once for the sensor and the tests, unless the rays acted on what they met.
    testEdgesAndPowers(*this, -25.0f, lookAhead(ahead) ? self.position() : p);
}

// 2-3. Hover around the player's speed; once ahead, take the player's lane every second.
void PoliceCar::chase(float dt) {
    const float z = gameObject().position().z;
    if (car) {
        // With currentSpeed 20 the target is 25 when z is above 0 and 15 when it is below -8. In
        // between, the last target stays.
        if (z > 0.0f) finalSpeed = std::abs(car->currentSpeed + 5.0f);
        else if (z < -8.0f) finalSpeed = std::abs(car->currentSpeed - 5.0f);
    }
    n += dt;
    if (n > 1.0f) {
        if (z > -2.0f && car) finalPos = car->curpos;
        n = 0.0f;
    }
}

// 4-10. Lateral motion with the body yaw set at once, speed toward its target, forward motion.
void PoliceCar::steer(float dt) {
    GameObject& self = gameObject();
    relSpeed = speed + sidepropsmove::speed;
    newAngle = slideToward(pos, finalPos, sidespeed, dt);
    if (GameObject* body = self.child(0)) body->setLocalRotation(slideYaw(newAngle));
    if (std::abs(finalsidespeed - sidespeed) > 0.1f) sidespeed -= 7.0f * dt;
    const Vec3 at(pos, 0.073f, self.position().z);
    speed += speedStep(speed, finalSpeed, 10.0f, dt);
    placeAndAdvance(self, at, relSpeed * dt);
}

// The short ray is the start of the long one: while the world stays as it is, a box the short
// ray meets the long ray meets at the same distance, so when the long ray meets nothing within the
// short length the short ray would meet nothing, and it is not cast. It is cast when the long ray
// met something within its reach (a box met at the very end of the short ray may fall outside its
// bounds by a rounding), and the long ray again when the short ray's act may have moved or
// switched off what it would meet. In the cooldown the long ray's answer is not read: not cast.
bool PoliceCar::lookAhead(const Vec3& ahead) {
    const Physics& physics = engine().physics();
    const float longLength = sensorLength + 4.0f;
    RaycastHit longHit;
    const bool readLong = !check;
    bool longFound = readLong && physics.raycast(possensor, ahead, longLength, longHit);
    RaycastHit shortHit;
    const bool castShort = !readLong || (longFound && longHit.distance <= sensorLength);
    bool changed = false;
    if (castShort && physics.raycast(possensor, ahead, sensorLength, shortHit))
        changed = shortRay(shortHit);
    if (changed && readLong) longFound = physics.raycast(possensor, ahead, longLength, longHit);
    if (longFound) longRay(longHit);
    return changed;
}

bool PoliceCar::shortRay(const RaycastHit& hit) {
    const std::string& tag = hit.tag();
    if (tag == "road") return false;
    bool changed = false;
    if (tag == "trafficcar")
        if (auto* t = hit.object->getComponent<TrafficCarMovement>()) {
            t->Destroy();
            changed = true;
        }
    if (tag == "mycar") {
        creditKill(car);
        Destroy();
        changed = true;
    }
    if (tag == "policecar") finalPos += finalPos < 0.0f ? 1.4f : -1.4f;
    return changed;
}

void PoliceCar::longRay(const RaycastHit& hit) {
    if (check) return;
    const std::string& tag = hit.tag();
    for (const char* dodged : {"trafficcar", "mycar", "policecar"})
        if (tag == dodged) {
            check = true;
            finalPos += finalPos < 0.0f ? 1.4f : -1.4f;
        }
}

void PoliceCar::Destroy() { explode(gameObject(), trafic, noblast); }

}  // namespace varno
