#pragma once
// The drive's missions: the mission checker and the four trackers (checkpoint, coins, destroy,
// distance), each on its own inactive object with its panel, labels and success badge.
namespace varno {

class Engine;

// Builds after the player's car and its results panel: the trackers' objects go into the car's
// `missionObj`, the car into the checker, and the mission's text onto the results panel. Without
// a car (a test scene) the trackers and the checker are built alone.
void buildMissionTrackers(Engine& engine);

}  // namespace varno
