// The car's proximity sensing: nine rays around the car, and the kill counting.
#include <cmath>

#include "driving/CarMovement.h"
#include "driving/SensorDirections.h"
#include "missions/DestroyMission.h"
#include "platform/Engine.h"
#include "world/PoliceCar.h"
#include "platform/Pool.h"
#include "world/TrafficCarMovement.h"

namespace varno {
namespace {

// What a ray may do to the vehicle it meets.
enum Act : unsigned {
    kDestroy = 1u << 0,
    kBump = 1u << 1,
    kSpark = 1u << 2,
    kShoveRight = 1u << 3,
    kShoveLeft = 1u << 4,
};

struct RayActs {
    unsigned trafficPowered, trafficNormal, policePowered, policeNormal;
};

// Rays 1 to 9 in casting order. Ray 4 mirrors its twin ray 2 (a spark, and a police car treated
// like a traffic car): the two front corners of the car should feel the same to the player.
constexpr RayActs kActs[9] = {
    {kDestroy, kBump | kSpark, kDestroy, kBump | kSpark},              // 1 front
    {kDestroy, kBump | kSpark, kDestroy, kBump | kSpark},              // 2 front right
    {kDestroy, kSpark | kShoveRight, kDestroy, kSpark | kShoveRight},  // 3 front right diagonal
    {kDestroy, kBump | kSpark, kDestroy, kBump | kSpark},              // 4 front left
    {kDestroy, kSpark | kShoveLeft, kDestroy, kSpark | kShoveRight},   // 5 front left diagonal
    {kShoveRight, kShoveRight, kShoveRight, kShoveRight},              // 6 right side
    {kSpark | kShoveRight, kSpark | kShoveRight, kSpark | kShoveRight,
     kSpark | kShoveRight},                                            // 7 right side, rear
    {kShoveLeft, kShoveLeft, kShoveRight, kShoveRight},                // 8 left side
    {kShoveLeft, kShoveLeft, kShoveRight, kShoveRight},                // 9 left side, rear
};

// The fields the sensing changes, on either kind of vehicle.
struct Vehicle {
    float* speed = nullptr;
    float* pos = nullptr;
    float* finalPos = nullptr;
    float* sidespeed = nullptr;
    TrafficCarMovement* traffic = nullptr;
    PoliceCar* police = nullptr;

    bool valid() const { return speed != nullptr; }
    void destroy() const {
        if (traffic) traffic->Destroy();
        if (police) police->Destroy();
    }
};

Vehicle vehicleOf(GameObject& o, bool police) {
    if (!police) {
        if (auto* t = o.getComponent<TrafficCarMovement>())
            return {&t->speed, &t->pos, &t->finalPos, &t->sidespeed, t, nullptr};
    } else if (auto* p = o.getComponent<PoliceCar>()) {
        return {&p->speed, &p->pos, &p->finalPos, &p->sidespeed, nullptr, p};
    }
    return {};
}

void destroyAction(CarMovement& car, const Vehicle& v) {
    car.coinCount += 1;
    car.SetCoinText();
    v.destroy();
    if (car.turboOn) car.missionboostkill += 1;
    else if (car.missionmonsteron) car.missionmonsterkill += 1;
    else if (car.missiontankon) car.missiontankkill += 1;
    else if (car.missionbikeon) car.missionbikekill += 1;
    else if (car.missionjeton) car.missionjetkill += 1;
    car.SetMissionKill();
}

void bumpAction(CarMovement& car, const Vehicle& v) {
    *v.speed += std::abs(car.currentSpeed) / 5.0f;
    *v.pos += *v.pos > 0.0f ? -0.5f : 0.5f;
    car.currentSpeed = -car.finalResist;
}

// The first free spark goes to the hit point and travels with the vehicle it hit.
void sparkAction(CarMovement& car, const RaycastHit& hit) {
    GameObject* spark = firstFree(car.sparkList);
    if (!spark) return;
    spark->setPosition(hit.point);
    spark->setActive(true);
    spark->setParent(hit.object, true);
}

void act(CarMovement& car, const RaycastHit& hit, const Vehicle& v, unsigned acts) {
    if (!v.valid()) return;
    if (acts & kDestroy) return destroyAction(car, v);
    if (acts & kBump) bumpAction(car, v);
    if (acts & kSpark) sparkAction(car, hit);
    if (acts & (kShoveRight | kShoveLeft)) {
        *v.finalPos += (acts & kShoveRight) ? 1.4f : -1.4f;
        *v.sidespeed = 8.0f;
    }
}

// Casts one ray; true when it met anything at all, even a collider with the ignored tag.
bool castRay(CarMovement& car, int ray, const Vec3& origin, const Vec3& direction, float length,
             const char* ignoredTag) {
    RaycastHit hit;
    if (!car.engine().physics().raycast(origin, direction, length, hit)) return false;
    const std::string& tag = hit.tag();
    if (tag == ignoredTag) return true;
    const bool powered = car.turboOn || car.powerCarOn;
    const RayActs& a = kActs[ray - 1];
    if (tag == "trafficcar")
        act(car, hit, vehicleOf(*hit.object, false), powered ? a.trafficPowered : a.trafficNormal);
    if (tag == "policecar")
        act(car, hit, vehicleOf(*hit.object, true), powered ? a.policePowered : a.policeNormal);
    return true;
}

}  // namespace

void CarMovement::Sensor() {
    static SensorDirectionsMemo directionsOf;
    const GameObject& self = gameObject();
    const Vec3 p = self.position();
    const SensorDirections d = directionsOf(self, frontSensorAngle);
    const Vec3 &forward = d.forward, &right = d.right;
    const Vec3 &dPlus = d.turnedPlus, &dMinus = d.turnedMinus;
    const Vec3 o1 = p + forward * frontSensorStartPoint;
    const Vec3 oR = o1 + right * frontSensorSideDist;
    const Vec3 oL = o1 - right * frontSensorSideDist;
    const Vec3 pb(p.x, p.y, p.z - 0.56f);
    const float cornerLength = sensorLength - 1.8f;

    castRay(*this, 1, o1, forward, sensorLength - 1.6f, "road");
    if (!castRay(*this, 2, oR, forward, cornerLength, "ground"))
        castRay(*this, 3, oR, dPlus, cornerLength, "ground");
    if (!castRay(*this, 4, oL, forward, cornerLength, "ground"))
        castRay(*this, 5, oL, dMinus, cornerLength, "ground");
    castRay(*this, 6, p, right, sidewaysSensorLength, "ground");
    castRay(*this, 7, pb, right, sidewaysSensorLength, "ground");
    castRay(*this, 8, p, -right, sidewaysSensorLength, "ground");
    castRay(*this, 9, pb, -right, sidewaysSensorLength, "ground");
}

void CarMovement::SetMissionKill() {
    missionkill += 1;
    if (missionkill >= liveTelecast && !liveOn) {
        liveOn = true;
        LiveTelecast();
    }
    if (GameObject* tracker = missionObj[2]; tracker && tracker->activeInHierarchy())
        if (auto* mission = tracker->getComponent<DestroyMission>()) mission->CheckingMission();
}

void CarMovement::LiveTelecast() {
    for (GameObject* o : pressHelicopter)
        if (o) o->setActive(true);
}

}  // namespace varno
