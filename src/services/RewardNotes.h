#pragma once
// What a rewarded video pays, in the player's words, by the reward index the requester passes to
// AdsManager::ShowRewardedAd (1 and 2 the car's, 3 to 5 the menu's). Empty for any other index.
#include <string_view>

namespace varno {

std::string_view rewardNote(int index);

}  // namespace varno
