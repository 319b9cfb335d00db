#pragma once
// The gameplay scene's values that the game's classes leave open, each with its reason.

namespace varno::gameplay {

// --- the car, its HUD and its effects -----------------------------------------------------

// --- road, scenery, traffic and pickups ---------------------------------------------------

}  // namespace varno::gameplay
