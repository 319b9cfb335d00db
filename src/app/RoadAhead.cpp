#include "app/RoadAhead.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/GameObject.h"

namespace varno {
namespace {

constexpr float kLeftLaneX = -2.8f;
constexpr float kHorizon = 40.0f;  // as far ahead as the driver plans
// Centres closer than this along the road are side by side: half the car (1.0) and half the
// longest vehicle (1.7) with a little room.
constexpr float kAlongside = 2.8f;
constexpr float kPassed = -kAlongside;  // a vehicle this far back has been left behind
// Half the car (0.475) and half a vehicle (0.5) across, and a margin for the vehicles' slides.
constexpr float kVehicleBand = 1.05f;
// The pickup's trigger and the car meet within 0.975 across; lanes are 1.4 apart.
constexpr float kPickupBand = 0.6f;
constexpr float kPassClear = 4.0f;  // a lane crossed on the way must be at least this free

constexpr float kCoinWorth = 1.0f;
constexpr float kEnergyWorth = 4.0f;
constexpr float kPowerWorth = 8.0f;
constexpr float kTargetWorth = 2.0f;  // a vehicle ahead of a powered car: a coin and a kill
constexpr float kGainWeight = 2.0f;   // one worth counts as two units of free road
constexpr float kMoveCost = 2.0f;     // per lane moved
constexpr float kStayBonus = 1.0f;    // keeps the car from wavering between equal lanes

float worth(RoadKind kind) {
    switch (kind) {
        case RoadKind::Coin:
            return kCoinWorth;
        case RoadKind::Energy:
            return kEnergyWorth;
        case RoadKind::Power:
            return kPowerWorth;
        case RoadKind::Vehicle:
            break;
    }
    return kTargetWorth;
}

// How far ahead each lane's first vehicle is (kHorizon when none is in sight).
std::array<float, kLaneCount> firstVehicles(const std::vector<RoadObject>& road, float carZ) {
    std::array<float, kLaneCount> first;
    first.fill(kHorizon);
    for (const RoadObject& r : road) {
        if (r.kind != RoadKind::Vehicle || !r.object->activeInHierarchy()) continue;
        const Vec3 p = r.object->position();
        const float gap = p.z - carZ;
        if (gap < kPassed || gap > kHorizon) continue;
        for (int lane = 0; lane < kLaneCount; ++lane)
            if (std::abs(p.x - laneX(lane)) < kVehicleBand)
                first[static_cast<std::size_t>(lane)] =
                    std::min(first[static_cast<std::size_t>(lane)], gap);
    }
    return first;
}

float score(const LaneView& v, int lane, int current) {
    return v.clear + kGainWeight * v.gain -
           kMoveCost * static_cast<float>(std::abs(lane - current));
}

bool reachable(const RoadView& view, int current, int lane) {
    const int step = lane > current ? 1 : -1;
    for (int k = current + step; k != lane + step; k += step)
        if (view[static_cast<std::size_t>(k)].clear < kPassClear) return false;
    return true;
}

}  // namespace

float laneX(int lane) {
    return kLeftLaneX + kLaneWidth * static_cast<float>(lane);
}

int nearestLane(float x) {
    const int lane = static_cast<int>(std::lround((x - kLeftLaneX) / kLaneWidth));
    return std::clamp(lane, 0, kLaneCount - 1);
}

RoadView readRoad(const std::vector<RoadObject>& road, float carZ, bool powered) {
    // A powered car goes through the vehicles: where they are changes nothing, so they are not
    // looked for.
    std::array<float, kLaneCount> first;
    if (powered)
        first.fill(kHorizon);
    else
        first = firstVehicles(road, carZ);
    RoadView view;
    for (std::size_t lane = 0; lane < view.size(); ++lane)
        view[lane].clear = powered ? kHorizon : std::max(0.0f, first[lane] - kAlongside);
    for (const RoadObject& r : road) {
        if (r.kind == RoadKind::Vehicle && !powered) continue;
        if (!r.object->activeInHierarchy()) continue;
        const Vec3 p = r.object->position();
        const float gap = p.z - carZ;
        if (gap < 0.0f || gap > kHorizon) continue;
        const int lane = nearestLane(p.x);
        const auto i = static_cast<std::size_t>(lane);
        if (std::abs(p.x - laneX(lane)) >= kPickupBand) continue;
        if (powered || gap < first[i]) view[i].gain += worth(r.kind);
    }
    return view;
}

int chooseLane(const RoadView& view, int current) {
    int best = current;
    float bestScore = score(view[static_cast<std::size_t>(current)], current, current) + kStayBonus;
    for (int distance = 1; distance < kLaneCount; ++distance)
        for (int lane : {current - distance, current + distance}) {
            if (lane < 0 || lane >= kLaneCount || !reachable(view, current, lane)) continue;
            const float s = score(view[static_cast<std::size_t>(lane)], lane, current);
            if (s > bestScore) {
                best = lane;
                bestScore = s;
            }
        }
    return best;
}

}  // namespace varno
