#pragma once
// The coin price of one upgrade step of a car stat or a power-vehicle duration. The price step
// is the whole part of level x 10 + 1: a level of 0.1 is raised at step 2 for "750".
#include <string_view>

namespace varno::menu {

inline constexpr int kFirstPriceStep = 1;
inline constexpr int kLastPriceStep = 10;

// The price text of a step 1..10; empty for any other step.
std::string_view upgradePriceText(int step);

// The price text for a step given as a float (its fraction dropped); empty outside 1..10,
// including a step that is not a finite number.
std::string_view upgradePriceForAmount(float amount);

}  // namespace varno::menu
