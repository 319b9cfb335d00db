#pragma once
// The missions screen's own list of mission texts.
#include <string_view>

namespace varno {

inline constexpr std::string_view kEndText = "Enjoy Unlimited Varno";

// Entry `number` of the screen's list: the drive text of the mission, except where the screen words
// it differently, and the end text for 210. Empty outside 1 .. 210.
std::string_view missionScreenText(int number);

}  // namespace varno
