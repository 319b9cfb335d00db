#pragma once
// The menu scene's values that the game's classes leave open, each with its reason. A drive of a
// few kilometres banks a few hundred coins (its coins, plus 100 per 1000 m), a wheel spin about
// 450 on average, and a full tank gives five drives per 15 minutes.
#include <array>

namespace varno::menuscene {

// --- garage -------------------------------------------------------------------------------

// Car prices by car index (the Dodge is owned): about 15, 40, 90 and 150 drives, one goal each.
inline constexpr std::array<int, 5> kCarPrice = {0, 6000, 15000, 35000, 60000};

// Stat maxima (Acc, Speed, Resist, Turbo) by car, 0.1 steps from the first-visit values: the
// top rises with the price, so a dearer car also grows further.
inline constexpr std::array<float, 4> kDodgeMax = {0.6f, 0.6f, 0.6f, 0.6f};    // the starter
inline constexpr std::array<float, 4> kMustangMax = {0.7f, 0.7f, 0.7f, 0.7f};  // one step up
inline constexpr std::array<float, 4> kCamaroMax = {0.8f, 0.8f, 0.8f, 0.8f};   // all-rounder
inline constexpr std::array<float, 4> kLambMax = {0.9f, 1.0f, 0.7f, 0.9f};     // fast, fragile
inline constexpr std::array<float, 4> kBuggatiMax = {1.0f, 1.0f, 0.8f, 1.0f};  // the summit

// Power-vehicle prices (the monster truck is owned): below the cars, as they are pickup bonuses.
inline constexpr std::array<int, 4> kPowerCarPrice = {0, 4000, 10000, 20000};

// --- shop ---------------------------------------------------------------------------------

// Minimum balances of the diamond packs, never spent: from the coin achievement's 100000 up.
inline constexpr std::array<int, 6> kDiamondPackThresholds = {100000,  250000,  500000,
                                                              1000000, 2000000, 3600000};

// --- wheel and loading --------------------------------------------------------------------

// Seconds a prize effect shows before it switches itself off: long enough to be seen.
inline constexpr float kPrizeEffectSeconds = 2.0f;

// Start fill of the garage's splash ring: it fills in 1 s, as it shows at every return.
inline constexpr float kSplashStartFill = 0.8f;

// A Profile key of our own, not one of the game's table: 1 once the power garage was visited.
inline constexpr const char* kPowerGarageSeenKey = "varno.seen.powerGarage";

}  // namespace varno::menuscene
