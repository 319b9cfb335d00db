#pragma once
// The menu scene's values that the game's classes leave open, each with its reason. A drive of
// a few kilometres banks roughly 400 to 800 coins (its coins plus 100 per 1000 m), and a full
// tank gives five drives per 15 minutes; the prices below are set against that.
#include <array>

namespace varno::menuscene {

// --- garage -------------------------------------------------------------------------------

// Buy price by car index; the Dodge is owned from the first visit. About 16, 40, 90 and 150
// drives: each car is a goal of its own, the last one a long one.
inline constexpr std::array<int, 5> kCarPrice = {0, 8000, 20000, 45000, 75000};

// Maximum level of each stat (Acc, Speed, Resist, Turbo) by car, in 0.1 steps from the
// first-visit values. The top rises with the price, so a dearer car is also the one that grows
// furthest; only the two supercars reach 1.0, the top of the price table.
inline constexpr std::array<float, 4> kDodgeMax = {0.6f, 0.6f, 0.6f, 0.6f};
inline constexpr std::array<float, 4> kMustangMax = {0.7f, 0.7f, 0.7f, 0.7f};
inline constexpr std::array<float, 4> kCamaroMax = {0.8f, 0.8f, 0.8f, 0.8f};
// The Lamborghini trades resistance for pace: light and fast, fragile in traffic.
inline constexpr std::array<float, 4> kLambMax = {0.9f, 1.0f, 0.7f, 0.9f};
inline constexpr std::array<float, 4> kBuggatiMax = {1.0f, 1.0f, 0.8f, 1.0f};

// Buy price by power-vehicle index; the monster truck is owned from the first visit. Lower
// than the cars: a power vehicle only shows up as a pickup, so it is a bonus, not a ride.
inline constexpr std::array<int, 4> kPowerCarPrice = {0, 5000, 12000, 25000};

// --- shop ---------------------------------------------------------------------------------

// Minimum coin balance for each diamond pack (20, 130, 250, 500, 1000, 1800 diamonds). The
// coins are not spent, so the packs reward a rich player again and again: the smallest starts
// at the coin achievement's 100000, a balance only a late player holds.
inline constexpr std::array<int, 6> kDiamondPackThresholds = {100000,  250000,  500000,
                                                              1000000, 2000000, 3600000};

// --- wheel and loading --------------------------------------------------------------------

// Seconds a prize effect stays on screen before it switches itself off.
inline constexpr float kPrizeEffectSeconds = 2.0f;

// Fill of the garage's splash ring at set-up: it fills in 1 s, short because it shows at every
// return from a drive.
inline constexpr float kSplashStartFill = 0.8f;

}  // namespace varno::menuscene
