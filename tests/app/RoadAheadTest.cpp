// How the driver reads the lanes from what is on the road: how far each lane is clear, what
// there is to take on it before its first vehicle, and what changes while the car is powered.
#include "app/RoadAhead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace varno::test {
namespace {

constexpr float kCarZ = -5.0f;

struct Placed {
    RoadKind kind;
    float x, gap;  // gap: along the road ahead of the car
    bool active = true;
};

struct Expected {
    std::array<float, kLaneCount> clear, gain;
};

class RoadAheadTest : public ::testing::Test {
protected:
    RoadAheadTest() { log::setQuiet(true); }

    std::vector<RoadObject> road(const std::vector<Placed>& placed) {
        std::vector<RoadObject> r;
        for (const Placed& p : placed) {
            GameObject& o = engine.createObject("on the road");
            o.setPosition(Vec3(p.x, 0.0f, kCarZ + p.gap));
            o.setActive(p.active);
            r.push_back({&o, p.kind});
        }
        return r;
    }

    static void expectView(const RoadView& view, const Expected& e, const std::string& name) {
        for (std::size_t lane = 0; lane < view.size(); ++lane) {
            EXPECT_FLOAT_EQ(view[lane].clear, e.clear[lane]) << name << ", lane " << lane;
            EXPECT_FLOAT_EQ(view[lane].gain, e.gain[lane]) << name << ", lane " << lane;
        }
    }

    Engine engine;
};

// Without power, a lane is clear up to its first vehicle (less the room beside it) and gains
// what lies before that vehicle; vehicles left behind, beyond the horizon or off the road are
// not seen, and a vehicle between two lanes blocks both.
TEST_F(RoadAheadTest, ALaneIsClearUpToItsFirstVehicleAndGainsWhatLiesBefore) {
    const float open = 40.0f - 2.8f;
    struct Case {
        std::string name;
        std::vector<Placed> placed;
        Expected expected;
    };
    const std::vector<Case> cases = {
        {"an empty road", {}, {{open, open, open, open, open}, {0, 0, 0, 0, 0}}},
        {"a car ahead in the middle lane, a coin before and one after it",
         {{RoadKind::Vehicle, 0.0f, 12.0f}, {RoadKind::Coin, 0.1f, 5.0f},
          {RoadKind::Coin, 0.0f, 20.0f}},
         {{open, open, 9.2f, open, open}, {0, 0, 1, 0, 0}}},
        {"a car alongside, a car between two lanes, pickups in two lanes",
         {{RoadKind::Vehicle, -2.8f, 1.0f}, {RoadKind::Vehicle, 0.7f, 30.0f},
          {RoadKind::Energy, 1.4f, 10.0f}, {RoadKind::Power, 2.8f, 3.0f},
          {RoadKind::Coin, 2.8f, 39.0f}},
         {{0.0f, open, 27.2f, 27.2f, open}, {0, 0, 0, 4, 9}}},
        {"what is not seen: behind, past the horizon, switched off, between lanes",
         {{RoadKind::Vehicle, 0.0f, -3.0f}, {RoadKind::Vehicle, -1.4f, 41.0f},
          {RoadKind::Vehicle, 1.4f, 8.0f, false}, {RoadKind::Coin, -0.7f, 4.0f},
          {RoadKind::Coin, 0.0f, -0.5f}},
         {{open, open, open, open, open}, {0, 0, 0, 0, 0}}},
    };
    for (const Case& c : cases)
        expectView(readRoad(road(c.placed), kCarZ, false), c.expected, c.name);
}

// A powered car goes through vehicles: every lane is clear to the horizon, and what lies on it
// counts whether or not a vehicle comes first, the vehicles themselves worth a coin and a kill.
TEST_F(RoadAheadTest, APoweredCarSeesEveryLaneClearAndTheVehiclesAsTargets) {
    const std::vector<Placed> placed = {
        {RoadKind::Vehicle, 0.0f, 1.0f},    {RoadKind::Coin, 0.0f, 20.0f},
        {RoadKind::Vehicle, -2.8f, 10.0f},  {RoadKind::Vehicle, -2.8f, -1.0f},
        {RoadKind::Energy, -2.8f, 15.0f},   {RoadKind::Vehicle, 1.4f, 9.0f, false},
        {RoadKind::Power, 2.8f, 39.5f},     {RoadKind::Vehicle, 1.4f, 40.5f},
        {RoadKind::Coin, -1.4f, 40.0f},  // at the horizon itself
    };
    const Expected expected = {{40, 40, 40, 40, 40}, {6, 1, 3, 0, 8}};
    expectView(readRoad(road(placed), kCarZ, true), expected, "powered");
}

}  // namespace
}  // namespace varno::test
