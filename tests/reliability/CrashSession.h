#pragma once
// One run of the crash-safety test: a console script of purchases and drives from the menu in
// which every line that may write to the profile is followed by a report of every key, and the
// reading of those reports from what the game printed.
#include <map>
#include <random>
#include <string>
#include <vector>

namespace varno::test {

// A key's value as `profile get` prints it.
using ProfileState = std::map<std::string, std::string>;

// The keys the reports hold: every key of the game and the probes the script writes itself.
const std::vector<std::string>& watchedKeys();

// A script that starts by reporting the state it found; `found` (that state) decides the top-ups
// that keep the balances high enough for purchases. `actions` purchases and drives follow,
// drawn from `random`; the UTC clock starts at `epoch`.
std::string crashScript(std::mt19937& random, int actions, const ProfileState& found, long epoch);

// The complete reports in what the game printed, in order; a report cut off by the end of the
// output is not among them.
std::vector<ProfileState> completeReports(const std::string& output);

}  // namespace varno::test
