#include "services/RewardNotes.h"

#include <array>

namespace varno {

std::string_view rewardNote(int index) {
    static constexpr std::array<std::string_view, 5> kNotes = {
        "a turbo boost for this drive",       // 1: the purchase panel's video boost
        "your drive goes on, 8 s more",       // 2: the continue offer
        "this mission skipped, with its XP",  // 3: the missions' skip
        "petrol for one more drive",          // 4: the shop's petrol page
        "300 coins",                          // 5: the shop's coins page
    };
    if (index < 1 || index > static_cast<int>(kNotes.size())) return {};
    return kNotes[static_cast<std::size_t>(index - 1)];
}

}  // namespace varno
