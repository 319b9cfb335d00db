#pragma once
// The four power vehicles by index (0 monster truck, 1 tank, 2 bike, 3 jet): which one the
// player level offers before the start, what it costs there, and how long it lasts.
#include <array>
#include <cmath>

namespace varno::power {

inline constexpr int kJet = 3;

// Coins asked on the purchase panel, by vehicle index.
inline constexpr std::array<int, 4> kFirstBuyPrice = {300, 350, 400, 450};

// The vehicle offered before the start and taken by a pre-bought boost, by the player level.
inline int vehicleForLevel(int level) {
    if (level <= 8) return 0;
    if (level <= 13) return 1;
    if (level <= 18) return 2;
    return kJet;
}

// Seconds a vehicle lasts with a stored duration upgrade: its tenths plus 10. A damaged value
// (negative, huge or not a number) counts as no upgrade rather than as a nonsensical time.
inline int durationSeconds(float upgrade) {
    const float tenths = upgrade * 10.0f;
    if (!(tenths >= 0.0f && tenths < 1.0e6f)) return 10;
    return static_cast<int>(tenths) + 10;
}

}  // namespace varno::power
