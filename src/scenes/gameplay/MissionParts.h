#pragma once
// The drive's missions: the mission checker and the four trackers (checkpoint, coins, destroy,
// distance), each on its own inactive object with its panel, labels and success badge.
namespace varno {

class Engine;

// Builds after the player's car and before the drive's panels, so that the panels draw over the
// mission box: the trackers' objects go into the car's `missionObj` and the car into the checker.
// Without a car (a test scene) the trackers and the checker are built alone.
void buildMissionTrackers(Engine& engine);
// Puts the mission's text onto the results panel, for every tracker; after the panels.
void buildMissionResultText(Engine& engine);

}  // namespace varno
