#include "menu/UpgradePrices.h"

#include <array>

namespace varno::menu {
namespace {

constexpr std::array<std::string_view, kLastPriceStep> kPriceTexts = {
    "520", "750", "950", "1130", "1350", "1570", "1720", "2100", "2490", "2780"};

}  // namespace

std::string_view upgradePriceText(int step) {
    if (step < kFirstPriceStep || step > kLastPriceStep) return {};
    return kPriceTexts[static_cast<std::size_t>(step - kFirstPriceStep)];
}

std::string_view upgradePriceForAmount(float amount) {
    // Tested before the conversion: a float outside the int range has no whole part to take.
    if (!(amount >= static_cast<float>(kFirstPriceStep) &&
          amount < static_cast<float>(kLastPriceStep + 1)))
        return {};
    return upgradePriceText(static_cast<int>(amount));
}

}  // namespace varno::menu
