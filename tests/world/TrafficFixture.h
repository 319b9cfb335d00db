#pragma once
// The gameplay scene set up and held at a steady world speed, with helpers that place pooled
// traffic and police cars by hand.
#include "driving/CarMovement.h"
#include "profile/FirstVisit.h"
#include "support/GameFixture.h"
#include "world/PoliceCar.h"
#include "platform/Pool.h"
#include "world/TrafficCarMovement.h"
#include "world/TrafficGenerator.h"

namespace varno::test {

class TrafficFixture : public GameFixture {
protected:
    void SetUp() override {
        writeFirstVisitDefaults(engine->store());
        load(1);
        step();
        car = &find<CarMovement>();
        generator = &find<TrafficGenerator>();
        holdSpeed(-20.0f);
    }

    // The car keeps this speed (it only approaches its target when they differ).
    void holdSpeed(float v) {
        car->currentSpeed = v;
        car->finalSpeed = v;
    }

    TrafficCarMovement& traffic(std::size_t i, float x, float z, float speed) {
        GameObject* o = generator->trafficList1.at(i);
        o->setPosition(Vec3(x, 0.1f, z));
        o->setActive(true);
        auto& t = *o->getComponent<TrafficCarMovement>();
        t.pos = t.finalPos = x;
        t.speed = t.finalSpeed = speed;
        return t;
    }

    PoliceCar& police(std::size_t i, float x, float z, float speed) {
        GameObject* o = generator->policeCarList.at(i);
        o->setPosition(Vec3(x, 0.073f, z));
        auto& p = *o->getComponent<PoliceCar>();
        p.pos = p.finalPos = x;
        p.speed = speed;
        o->setActive(true);
        return p;
    }

    // A plain box with a tag: something for a vehicle's rays to meet that does not move.
    GameObject& obstacle(const char* tag, float x, float z) {
        GameObject& o = engine->createObject("Obstacle");
        o.tag = tag;
        o.setLocalPosition(Vec3(x, 0.4f, z));
        o.addComponent<BoxCollider>().size = Vec3(1.0f, 0.8f, 2.0f);
        return o;
    }

    int activeBlasts() const {
        int n = 0;
        for (GameObject* b : generator->trafficBlastList)
            n += b->activeInHierarchy();
        return n;
    }

    CarMovement* car = nullptr;
    TrafficGenerator* generator = nullptr;
};

}  // namespace varno::test
