/*
 * Fills the road from pools built once in start, then reacts to calls of GenerateTraffic. Each
 * attempt goes through TrafficPosition, which either places a traffic car or coins at once or
 * passes control to a police, energy or power outcome. Those three count their draws and act only
 * when a threshold is reached, so they stay rarer than traffic. posx and dist carry the lane and
 * depth of the current attempt between the methods, and each must be set before the step that
 * reads it.
 */
#include "world/TrafficGenerator.h"

#include <array>

#include "driving/CarMovement.h"
#include "platform/Engine.h"
#include "platform/Pool.h"
#include "profile/ProfileKeys.h"
#include "world/PoliceCar.h"

namespace varno {
namespace {

constexpr int kPoliceCopies = 6;
constexpr int kPoliceEventAt = 11;  // police outcomes per police event
constexpr int kEnergyAt = 3;
constexpr int kPowerAt = 5;
// Pickups appear at these fixed depths whatever dist is; only the traffic outcomes use the
// attempt's own depth.
constexpr float kCoinsDepth = 100.0f;
constexpr float kEnergyDepth = 90.0f;
constexpr float kEnergyHeight = 0.5f;
constexpr float kPowerDepth = 85.0f;
constexpr float kPoliceHeight = 0.073f;
constexpr std::array<float, 5> kLanes = {-2.8f, -1.4f, 0.0f, 1.4f, 2.8f};

// Places the first free copy and switches it on; an exhausted pool places nothing.
void spawn(const std::vector<GameObject*>& pool, const Vec3& at) {
    if (GameObject* o = firstFree(pool)) {
        // Placed before it is switched on, so the copy becomes active at its new spot and not
        // where its last use ended.
        o->setPosition(at);
        o->setActive(true);
    }
}

// Looking at the front copy is enough for the power pools, which are built with a single copy
// each.
bool firstActive(const std::vector<GameObject*>& pool) {
    return !pool.empty() && pool.front() && pool.front()->activeInHierarchy();
}

}  // namespace

void TrafficGenerator::reflect(ClassBuilder<TrafficGenerator>& c) {
    VARNO_FIELDS(c, poolAmount, poolAmount1, farEdge, traffic1, trafficList1, traffic2,
                 trafficList2, traffic3, trafficList3, traffic4, trafficList4, coins, coinsList,
                 trafficBlast, trafficBlastList, energy, energyList, jet, jetList, bike, bikeList,
                 monster, monsterList, tank, tankList, policeCar, policeCarList, dist, car, posx,
                 countEnergy, countpower, policecount, powerStatus, powerStatus1, powerStatus2,
                 powerStatus3, nop, AssitNop, audio, policesiren);
    VARNO_OPS(c, GenerateTraffic, TrafficPosition, policeCreate);
}
VARNO_REGISTER(TrafficGenerator)

void TrafficGenerator::start() {
    if (GameObject* mycar = engine().findWithTag("mycar")) car = mycar->getComponent<CarMovement>();
    if (GameObject* camera = engine().findWithTag("MainCamera"))
        audio = camera->getComponent<AudioSource>();
    ProfileStore& store = engine().store();
    // Ownership is read once here, so placePowerPickup works with the values found at start.
    powerStatus = store.getInt(keys::powerOwnedKeys[0]);
    powerStatus1 = store.getInt(keys::powerOwnedKeys[1]);
    powerStatus2 = store.getInt(keys::powerOwnedKeys[2]);
    powerStatus3 = store.getInt(keys::powerOwnedKeys[3]);
    countEnergy = 0;
    countpower = 0;
    buildPools();
}

void TrafficGenerator::buildPools() {
    Engine& e = engine();
    fillPool(e, traffic1, poolAmount, trafficList1);
    fillPool(e, traffic2, poolAmount, trafficList2);
    fillPool(e, traffic3, poolAmount, trafficList3);
    fillPool(e, traffic4, poolAmount, trafficList4);
    fillPool(e, policeCar, kPoliceCopies, policeCarList);
    fillPool(e, coins, poolAmount1, coinsList);
    // All four traffic pools and the police cars share these blasts. When all are showing, explode
    // switches a vehicle off without one.
    fillPool(e, trafficBlast, poolAmount, trafficBlastList);
    fillPool(e, energy, 1, energyList);
    fillPool(e, jet, 1, jetList);
    fillPool(e, tank, 1, tankList);
    fillPool(e, monster, 1, monsterList);
    fillPool(e, bike, 1, bikeList);
}

// Five attempts at d, d + 3, d + 9, d + 18 and d + 30 with d in 70..74.
void TrafficGenerator::GenerateTraffic() {
    dist = engine().random().range(70, 75);
    TrafficPosition();
    dist += 3;
    TrafficPosition();
    dist += 6;
    TrafficPosition();
    dist += 9;
    TrafficPosition();
    dist += 12;
    TrafficPosition();
}

void TrafficGenerator::TrafficPosition() {
    // No run, no spawns. This check also protects energyOutcome and powerOutcome, which use car
    // without testing it.
    if (!car || !car->startRun) return;
    const auto z = static_cast<float>(dist);
    switch (engine().random().range(0, 8)) {
        case 0:
            // The zero x is only a placeholder: a traffic car draws its lane in onEnable and
            // writes its own x and height in its first update.
            spawn(trafficList1, Vec3(0.0f, 0.0f, z));
            break;
        case 1:
            spawn(trafficList2, Vec3(0.0f, 0.0f, z));
            break;
        case 2:
            spawn(trafficList3, Vec3(0.0f, 0.1f, z));
            break;
        case 3:
            spawn(trafficList4, Vec3(0.0f, 0.0f, z));
            break;
        case 4:
            policeEvent();
            break;
        case 5:
            posx = laneDraw();
            spawn(coinsList, Vec3(posx, 0.0f, kCoinsDepth));
            break;
        case 6:
            energyOutcome();
            break;
        default:
            powerOutcome();
            break;
    }
}

// One attempt in eight lands here, so the eleventh comes after about 88 attempts on average, or
// some 18 calls of GenerateTraffic. The event then brings one or two cars, as the upper bound of
// the draw is excluded.
void TrafficGenerator::policeEvent() {
    policecount += 1;
    if (policecount < kPoliceEventAt) return;
    policecount = 0;
    nop = engine().random().range(1, 3);
    if (audio) audio->playOneShot(policesiren);
    // policeCreate counts up from here until it reaches nop, so a value left from the last event
    // would cut this one short.
    AssitNop = 0;
    policeCreate();
}

void TrafficGenerator::energyOutcome() {
    // Draws made during turbo are not counted, so the count resumes where it stood once turbo
    // ends.
    if (car->turboOn) return;
    countEnergy += 1;
    if (countEnergy < kEnergyAt) return;
    countEnergy = 0;
    posx = laneDraw();
    spawn(energyList, Vec3(posx, kEnergyHeight, kEnergyDepth));
}

void TrafficGenerator::powerOutcome() {
    if (car->powerCarOn) return;
    countpower += 1;
    if (countpower < kPowerAt) return;
    // The count starts over even when placePowerPickup then places nothing, so the next try is
    // five counted draws away.
    countpower = 0;
    posx = laneDraw();
    placePowerPickup();
}

// At most one power pickup on the road; an unowned vehicle falls back to the next cheaper one,
// down to the monster truck, which every player owns.
void TrafficGenerator::placePowerPickup() {
    if (firstActive(monsterList) || firstActive(tankList) || firstActive(bikeList) ||
        firstActive(jetList))
        return;
    const std::vector<GameObject*>* chosen = nullptr;
    switch (engine().random().range(0, 4)) {
        case 0:
            // The only draw with no fallback: unless powerStatus is 1, chosen stays null and
            // nothing is placed.
            if (powerStatus == 1) chosen = &monsterList;
            break;
        case 1:
            chosen = powerStatus1 == 1 ? &tankList : &monsterList;
            break;
        case 2:
            chosen = powerStatus2 == 1 ? &bikeList : powerStatus1 == 1 ? &tankList : &monsterList;
            break;
        default:
            // With only the tank and the monster truck owned, this draw skips jet and bike and
            // gives the tank, as draws 1 and 2 do.
            chosen = powerStatus3 == 1   ? &jetList
                     : powerStatus2 == 1 ? &bikeList
                     : powerStatus1 == 1 ? &tankList
                                         : &monsterList;
            break;
    }
    if (chosen) spawn(*chosen, Vec3(posx, 0.0f, kPowerDepth));
}

// Never in the player's lane: a clash moves the police car to lane 0, or to 2.8 when the clash
// is in lane 0.
void TrafficGenerator::policeCreate() {
    do {
        const float wanted = kLanes[static_cast<std::size_t>(engine().random().range(0, 5))];
        posx = wanted;
        // With the player at 1.4, a draw of 1.4 becomes 0; with the player at 0, a draw of 0
        // becomes 2.8. Other draws stand.
        if (car && car->curpos == wanted) posx = wanted == 0.0f ? 2.8f : 0.0f;
        if (GameObject* police = firstFree(policeCarList)) {
            // Reversed bounds: the draw gives whole depths -14 .. -8.
            const int z = engine().random().range(-8, -15);
            police->setPosition(Vec3(posx, kPoliceHeight, static_cast<float>(z)));
            if (auto* chaser = police->getComponent<PoliceCar>()) {
                // Target and current place are set alike, so the car enters in its lane instead of
                // sliding over from where its last use left it.
                chaser->finalPos = posx;
                chaser->pos = posx;
            }
            police->setActive(true);
        }
        // Counted even when no copy was free, otherwise an exhausted pool would keep the loop
        // running forever.
        AssitNop += 1;
    } while (AssitNop < nop);
}

float TrafficGenerator::laneDraw() {
    return kLanes[static_cast<std::size_t>(engine().random().range(0, 5))];
}

}  // namespace varno
