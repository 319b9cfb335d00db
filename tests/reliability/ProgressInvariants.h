#pragma once
// What must hold across keys of a stored profile, whenever the game was stopped: the first-visit
// defaults complete, level and XP consistent, and the keys a purchase or a result changes
// together (balances, items, stats, results) all from one state the game reached.
#include <string>
#include <vector>

#include "reliability/CrashSession.h"

namespace varno::test {

// The invariants `stored` breaks, each said in a line; empty when it keeps them all.
std::vector<std::string> brokenInvariants(const ProfileState& stored);

// Whether the keys that change together hold, all of them, the values of `reached`.
bool togetherAsIn(const ProfileState& stored, const ProfileState& reached);

}  // namespace varno::test
