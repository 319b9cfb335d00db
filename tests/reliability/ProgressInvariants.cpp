/*
 * Judges a stored profile held in memory as a map from key names to printed values; no store is
 * opened here. One check tests a single state against fixed rules, the other compares two states
 * over the keys that changesTogether picks by name. Both report by return value and change
 * nothing.
 */
#include "reliability/ProgressInvariants.h"

#include <string_view>

namespace varno::test {
namespace {

constexpr long kXpPerLevel = 3500;  // a mission's XP; a level takes (level + 1) of them

// A missing key counts as 0, so a partial state still gets a verdict; text that does not begin
// with a number makes std::stol throw.
long valueOf(const ProfileState& state, const std::string& key) {
    const auto it = state.find(key);
    return it == state.end() ? 0 : std::stol(it->second);
}

bool changesTogether(std::string_view key) {
    for (std::string_view whole : {"coins", "diamond", "Best", "CurrentXp", "Level"})
        if (key == whole) return true;
    for (std::string_view end : {"Purchased", "Acc", "Speed", "Resist", "Turbo"})
        if (key.ends_with(end)) return true;
    for (std::string_view vehicle : {"monster", "tank", "bike", "jet"})
        if (key == vehicle) return true;
    return false;
}

}  // namespace

std::vector<std::string> brokenInvariants(const ProfileState& stored) {
    std::vector<std::string> broken;
    if (valueOf(stored, "FisrtTimeVisit") != 0 && valueOf(stored, "MissionCount") < 1)
        broken.push_back("the first visit is marked but MissionCount is " +
                         std::to_string(valueOf(stored, "MissionCount")));
    if (valueOf(stored, "FisrtTimeVisit") != 0 && valueOf(stored, "DodgePurchased") != 1)
        broken.push_back("the first visit is marked but the first car is not owned");
    const long level = valueOf(stored, "Level");
    const long xp = valueOf(stored, "CurrentXp");
    // At level 1 the bound is 2 * 3500 = 7000, so 6999 XP passes and 7000 is reported. A negative
    // level skips the check.
    if (level >= 0 && (xp < 0 || xp >= (level + 1) * kXpPerLevel))
        broken.push_back("CurrentXp " + std::to_string(xp) + " is past what level " +
                         std::to_string(level) + " holds: a level-up was cut in half");
    return broken;
}

bool togetherAsIn(const ProfileState& stored, const ProfileState& reached) {
    // Values are compared as text, so both states must be printed alike. Keys missing from reached
    // are passed over.
    for (const auto& [key, value] : stored)
        if (changesTogether(key) && reached.count(key) && reached.at(key) != value) return false;
    return true;
}

}  // namespace varno::test
