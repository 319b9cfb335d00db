/*
 * Finds a ladder row by position, so row n must sit at index n - 1.
 */
#include "missions/MissionRow.h"

#include "missions/MissionLadder.h"

namespace varno {

const MissionRow* findMission(int number) {
    if (number < 1 || number > kLadderLength) return nullptr;
    return &kMissionLadder[static_cast<std::size_t>(number - 1)];
}

}  // namespace varno
