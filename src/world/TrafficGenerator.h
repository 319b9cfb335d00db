#pragma once
// The road's spawner on the object tagged "trafficmanager". It owns every object pool of the road
// (four traffic pools, police cars, coin rows, blasts, and one energy and four power pickups),
// all made at set-up from the scene's templates; a drive only moves and switches copies on. Each
// scenery recycling calls GenerateTraffic, five spawn attempts at growing distances ahead of the
// car, each drawing one of eight outcomes. Positions are world positions; the player's car stays
// at z = -5.
#include <vector>

#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Component.h"

namespace varno {

class CarMovement;

class TrafficGenerator : public Behaviour {
    VARNO_CLASS(TrafficGenerator)
public:
    int poolAmount = 10;  // scene: copies per traffic pool and of the blast
    int poolAmount1 = 1;  // scene: copies of the coin row
    // Traffic beyond this depth ahead is taken off the road (a benchmark spreads bigger pools
    // over a longer road).
    float farEdge = kFarEdge;
    static constexpr float kFarEdge = 130.0f;
    GameObject* traffic1 = nullptr;
    std::vector<GameObject*> trafficList1;
    GameObject* traffic2 = nullptr;
    std::vector<GameObject*> trafficList2;
    GameObject* traffic3 = nullptr;
    std::vector<GameObject*> trafficList3;
    GameObject* traffic4 = nullptr;
    std::vector<GameObject*> trafficList4;
    GameObject* coins = nullptr;
    std::vector<GameObject*> coinsList;
    GameObject* trafficBlast = nullptr;
    std::vector<GameObject*> trafficBlastList;  // read by the traffic and police cars
    GameObject* energy = nullptr;
    std::vector<GameObject*> energyList;
    GameObject* jet = nullptr;
    std::vector<GameObject*> jetList;
    GameObject* bike = nullptr;
    std::vector<GameObject*> bikeList;
    GameObject* monster = nullptr;
    std::vector<GameObject*> monsterList;
    GameObject* tank = nullptr;
    std::vector<GameObject*> tankList;
    GameObject* policeCar = nullptr;
    std::vector<GameObject*> policeCarList;
    int dist = 0;  // depth of the current attempt's traffic car
    CarMovement* car = nullptr;
    float posx = 0.0f;  // lane of the current pickup or police car
    int countEnergy = 0;
    int countpower = 0;
    int policecount = 0;
    int powerStatus = 0;           // Profile "monster": 1 = owned
    int powerStatus1 = 0;          // "tank"
    int powerStatus2 = 0;          // "bike"
    int powerStatus3 = 0;          // "jet"
    int nop = 0;                   // police cars in the current police event
    int AssitNop = 0;              // police cars placed so far in it
    AudioSource* audio = nullptr;  // on the object tagged "MainCamera"
    AudioClip policesiren;         // scene

    void start() override;

    void GenerateTraffic();
    void TrafficPosition();
    void policeCreate();

private:
    void buildPools();
    void policeEvent();
    void energyOutcome();
    void powerOutcome();
    void placePowerPickup();
    float laneDraw();
};

}  // namespace varno
