#pragma once
// The road as a driver reads it from the objects on it: for each of the five lanes, how far
// ahead of the car it is clear and what there is to take on it before that, and from that the
// lane worth heading for. Distances are world units along the road from the car's centre.
#include <array>
#include <vector>

#include "app/PilotScene.h"

namespace varno {

inline constexpr int kLaneCount = 5;
inline constexpr float kLaneWidth = 1.4f;

float laneX(int lane);  // lane 0 is the leftmost (x = -2.8)
int nearestLane(float x);

struct LaneView {
    float clear = 0.0f;  // free road ahead; 0 when a vehicle is alongside or touching
    float gain = 0.0f;   // worth of what lies on the lane before the first vehicle
};

using RoadView = std::array<LaneView, kLaneCount>;

// `powered`: the car destroys what it meets, so the vehicles ahead are worth taking too.
RoadView readRoad(const std::vector<RoadObject>& road, float carZ, bool powered);

// The lane to head for from `current`: the best one that can be reached through lanes clear
// enough to pass. Staying wins a tie.
int chooseLane(const RoadView& view, int current);

}  // namespace varno
