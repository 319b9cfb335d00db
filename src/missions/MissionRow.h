#pragma once
// One row of the mission ladder and the numbers that bound it.
#include <string_view>

namespace varno {

// Which tracker a row configures; the value is the tracker's index in `missionchecker.missionType`.
enum class TrackerKind { Checkpoint = 0, Coins = 1, Destroy = 2, Distance = 3 };

struct MissionRow {
    int number;  // 1 .. 209
    TrackerKind kind;
    int type;               // the tracker's `powertype`; 0 for Checkpoint and Coins rows
    int target;             // checkpoints, coins, kills or metres
    std::string_view text;  // shown in the drive
};

inline constexpr int kLadderLength = 209;
// The mission number after the last row: drives have no mission from here on.
inline constexpr int kEndOfLadder = kLadderLength + 1;

// The row of a mission number, or null outside 1 .. 209.
const MissionRow* findMission(int number);

}  // namespace varno
