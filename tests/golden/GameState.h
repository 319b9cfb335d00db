#pragma once
// What a golden run records of the game at a checkpoint: a digest of the Profile (every key, its
// kind and value), of the places of the things on the road (the player's car and every active
// traffic car, police car, coin and pickup, in creation order), and of the game's counters, which
// are also kept as plain figures so that a drift can be shown in words.
#include <cstdint>

#include "app/Autopilot.h"

namespace varno {
class Engine;
class ProfileStore;
}  // namespace varno

namespace varno::test {

struct Counters {
    int scene = -1;
    long frames = 0;        // frames completed
    double time = 0.0;      // game time, scaled
    float distance = 0.0f;  // metres in the drive under way; 0 outside a drive
    int coins = 0;          // coins picked up in the drive under way
    int kills = 0;
    Autopilot::Tally tally;
};

struct GameState {
    std::uint64_t profile = 0;
    std::uint64_t positions = 0;
    std::uint64_t counters = 0;
    Counters figures;

    // The one hash of the checkpoint, folded from the three parts.
    std::uint64_t hash() const;
};

std::uint64_t profileDigest(const ProfileStore& store);
std::uint64_t positionsDigest(const Engine& engine);
Counters countersOf(Engine& engine, const Autopilot::Tally& tally);
std::uint64_t countersDigest(const Counters& c);

GameState captureState(Engine& engine, const Autopilot::Tally& tally);

}  // namespace varno::test
