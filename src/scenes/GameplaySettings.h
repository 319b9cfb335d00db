#pragma once
// The gameplay scene's values that the game's classes leave open, each with its reason.

namespace varno::gameplay {

// --- the car, its HUD and its effects -----------------------------------------------------

// The distance bar fills over one section between two checkpoints.
inline constexpr float kDistSliderMax = 1000.0f;
// The countdown starts at 25 s; each checkpoint then sets the bar's maximum to the new time.
inline constexpr float kTimeSliderMax = 25.0f;
// The car's own box (0.95 x 0.6 x 2.0 models): reaches below the road so rays cast at the
// ground's height from the traffic hit it.
inline constexpr float kCarBoxWidth = 0.95f;
inline constexpr float kCarBoxHeight = 0.8f;
inline constexpr float kCarBoxLength = 2.0f;
inline constexpr float kCarBoxCentreY = 0.3f;
// Front rays start just ahead of the nose (half the length plus a little), so a car that is
// touching the nose is still outside the ray's origin.
inline constexpr float kFrontSensorStartPoint = 1.05f;
// Front ray 1.0 long (2.6 - 1.6) and corner rays 0.8 (2.6 - 1.8): a bump happens within one
// unit of the nose, three frames of closing at 20 units per second.
inline constexpr float kSensorLength = 2.6f;
// Corners 0.4 to each side, inside the car's half width of 0.475: only what overlaps the car's
// own path is bumped; a car centred in the next lane (near side 0.9 away) is not.
inline constexpr float kFrontSensorSideDist = 0.4f;
// 30 degrees from a corner over 0.8 reaches 0.8 to the side: a car cutting in is caught.
inline constexpr float kFrontSensorAngle = 30.0f;
// Side rays reach 0.7 from the centre: a car in the next lane (0.9 away) is shoved only once the
// player closes to within 0.2 of it, not while both keep their lanes.
inline constexpr float kSidewaysSensorLength = 0.7f;
// Coins stay on their rows: collecting them is the player's steering.
inline constexpr bool kMagnet = false;
// Effect lifetimes: short enough that ten copies cover a row of coins taken at turbo speed.
inline constexpr float kSparkSeconds = 0.5f;
inline constexpr float kCoinBurstSeconds = 0.6f;
inline constexpr float kEnergyBurstSeconds = 0.8f;
inline constexpr float kTankShotSeconds = 0.6f;
// The engine sound is a quiet bed under the one-shot effects.
inline constexpr float kEngineVolume = 0.6f;
// The no-video notice on the continue offer stays as long as the menu's messages (2 s).
inline constexpr float kNoticeSeconds = 2.0f;

// --- road, scenery, traffic and pickups ---------------------------------------------------

// Five segments of 35 chained from just behind the camera: the road reaches z 137.5, past the
// depth 130 beyond which traffic is recycled, so nothing drives off its end.
inline constexpr int kSegmentCount = 5;
inline constexpr float kFirstSegmentZ = -20.0f;
// Sets 1 and 3 end with transition arches during their last recycling.
inline constexpr bool kLastChangeRequire = true;
// About three cars of each kind are on the road at the stat speeds; ten leave room while the
// car is slow and cars linger. The blast pool takes the same number.
inline constexpr int kPoolAmount = 10;
// A batch draws 5/8 of a row on average and a row lives about three recyclings (110 units), so
// about two rows are out at once; four leave room for a batch that draws several.
inline constexpr int kCoinRowPool = 4;
// Police cars start at whole depths -14 .. -8: the generator draws with the bounds -8, -15 and
// the engine's integer draw with reversed bounds gives (b, a], so -15 never comes up.

// Vehicle boxes are as wide as the models (1.0): 0.4 stays between cars in neighbouring lanes,
// so the car's side rays (0.7) only reach a neighbour that closes in.
inline constexpr float kVehicleBoxWidth = 1.0f;
// Boxes reach 0.2 below the road's top so the police's ray at height 0.073 meets a traffic car
// riding at 0.1, and the car's rays meet both.
inline constexpr float kVehicleBoxBelow = 0.2f;
// Pickups are 0.6 across; a 1.0 trigger is forgiving in the car's own lane and still misses a
// pickup one lane (1.4) over: half the car (0.475) plus half the box (0.5) is 0.975.
inline constexpr float kPickupTriggerSize = 1.0f;
// Pickups float at the car's roof line, where the car's box (up to 0.7) meets them.
inline constexpr float kPickupLift = 0.5f;
// Five coins two units apart: a row takes a quarter second to sweep at the stat speeds.
inline constexpr int kCoinsPerRow = 5;
inline constexpr float kCoinSpacing = 2.0f;
// A quarter turn a second reads as a pickup without blurring it.
inline constexpr float kPickupSpin = 90.0f;
// The blast plays out in one second; ten copies cover a turbo's run of kills.
inline constexpr float kBlastSeconds = 1.0f;
// A jitter of a few centimetres a frame; the walk it adds up to over a 10 s turbo stays near
// half a unit.
inline constexpr float kShakeAmount = 0.025f;
// The budget of 12 lasts 12 s, longer than a turbo's 10 s, so a turbo shakes throughout.
inline constexpr float kDecreaseFactor = 1.0f;
// Traffic cruises well below the car's stat speeds (16 and up), so the player always overtakes;
// different speeds per kind keep the lanes from moving as one block.
inline constexpr float kSedanSpeed = 8.0f;
inline constexpr float kVanSpeed = 7.0f;
inline constexpr float kPickupSpeed = 9.0f;
inline constexpr float kTruckSpeed = 6.0f;
// The news helicopter hovers ahead and to the right of the car, high enough to clear the
// traffic's roofs and inside the camera's view.
inline constexpr float kHelicopterX = 1.8f;
inline constexpr float kHelicopterY = 4.2f;
inline constexpr float kHelicopterZ = 6.0f;
// Sparks ride on the vehicle they hit: each vehicle has room for the whole spark pool of 10
// besides its body, so a drive's sparks never grow a vehicle's list of children.
inline constexpr int kSparkRoom = 10;
// The car's front ray 4 bumps, sparks and meets police cars like its twin ray 2: both front
// corners of the car should feel the same to the player.

}  // namespace varno::gameplay
