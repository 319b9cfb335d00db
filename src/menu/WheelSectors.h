#pragma once
// The prize wheel's eight 45-degree sectors by the wheel's final angle. Sector 1 is centred on
// 0 degrees and each further sector lies 45 degrees further in the direction the wheel turns;
// the bounds are the game's own, so they are not exactly 45 degrees apart.
#include <array>
#include <limits>

namespace varno::menu {

inline constexpr int kWheelSectors = 8;
inline constexpr int kNoSector = 0;
inline constexpr float kSectorWidthDegrees = 45.0f;

// Lower bound inclusive, upper bound exclusive, in degrees.
struct SectorRange {
    int sector;
    float from;
    float to;
};

// Sector 1 wraps round 0: 338 or more, and [0, 22.6). The sliver [248.5, 248.5296) belongs to none.
inline constexpr std::array<SectorRange, kWheelSectors + 1> kSectorRanges = {{
    {1, 338.0f, std::numeric_limits<float>::infinity()},
    {1, 0.0f, 22.6f},
    {2, 22.6f, 67.6f},
    {3, 67.6f, 112.6f},
    {4, 112.6f, 157.7f},
    {5, 157.7f, 202.9f},
    {6, 202.9f, 248.5f},
    {7, 248.5296f, 293.2f},
    {8, 293.2f, 338.0f},
}};

// The sector 1..8 of a final angle in 0..360, or kNoSector.
int wheelSector(float angleDegrees);

}  // namespace varno::menu
