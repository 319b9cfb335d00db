/*
 * Pins the strings and prices the menu derives from raw numbers, calling the text and price
 * functions directly with no engine or scene. Tables pair an input with its expected text for
 * countdowns, percentages and one-decimal levels. The upgrade prices are checked twice, by whole
 * step and by a float amount, and both give an empty text outside steps 1 to 10.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "menu/MenuText.h"
#include "menu/UpgradePrices.h"

namespace varno::menu {
namespace {

// The hours keep a literal 0 in front even at two digits, so 36000 s reads 010:0:0. The petrol
// form drops the hours altogether: 14399 s shows as 59:59.
TEST(MenuTextTest, CountdownsCarryNoLeadingZerosButTheHoursZero) {
    struct Case {
        std::int64_t seconds;
        const char* spin;
        const char* petrol;
    } const cases[] = {
        {14399, "03:59:59", "59:59"}, {3725, "01:2:5", "2:5"}, {900, "00:15:0", "15:0"},
        {65, "00:1:5", "1:5"},        {1, "00:0:1", "0:1"},    {36000, "010:0:0", "0:0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(spinCountdown(c.seconds), c.spin) << c.seconds << " s";
        EXPECT_EQ(petrolCountdown(c.seconds), c.petrol) << c.seconds << " s";
    }
}

// 0.565 is 56.5 percent and goes down to the even 56, while 0.575 is 57.5 and goes up to 58.
TEST(MenuTextTest, LoadingPercentRoundsHalvesToTheEvenNeighbour) {
    struct Case {
        float fraction;
        const char* text;
    } const cases[] = {
        {0.565f, "56%"}, {0.575f, "58%"}, {0.0f, "0%"},   {0.2f / 0.9f, "22%"},
        {1.0f, "100%"},  {0.004f, "0%"},  {0.006f, "1%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loadingPercent(c.fraction), c.text) << c.fraction;
    EXPECT_EQ(loadingPercent(std::numeric_limits<float>::quiet_NaN()), "0%");
}

TEST(MenuTextTest, LevelsAreComparedWithOneDecimal) {
    EXPECT_EQ(oneDecimal(0.80000007f), "0.8");
    EXPECT_EQ(oneDecimal(0.8f), "0.8");
    // Repeated float steps may miss 1.0 by a few bits; the text form hides that.
    EXPECT_EQ(oneDecimal(0.2f + 8 * 0.1f), "1.0");
    EXPECT_EQ(oneDecimal(0.1f), "0.1");
    EXPECT_NE(oneDecimal(0.7f), oneDecimal(0.8f));
}

TEST(MenuTextTest, PricesParseOnlyFromPlainIntegers) {
    EXPECT_EQ(parseInteger("750"), 750);
    EXPECT_EQ(parseInteger("0"), 0);
    EXPECT_EQ(parseInteger("-20"), -20);
    // "75 0", "750coins" and "7.5" begin with valid digits, so a parser that stops at the first
    // bad character would wrongly accept them.
    for (const char* bad : {"", "abc", "75 0", "750coins", "99999999999", "7.5"})
        EXPECT_FALSE(parseInteger(bad).has_value()) << "'" << bad << "'";
}

TEST(UpgradePricesTest, PriceStepsFromTheLevel) {
    const char* const table[] = {"520",  "750",  "950",  "1130", "1350",
                                 "1570", "1720", "2100", "2490", "2780"};
    for (int step = 1; step <= 10; ++step)
        EXPECT_EQ(upgradePriceText(step), table[step - 1]) << "step " << step;
    EXPECT_EQ(upgradePriceText(0), "");
    EXPECT_EQ(upgradePriceText(11), "");
    // The fraction is dropped: a stored 0.1 gives 1.0000001 + 1 or 1.9999999 + 1, both step 2.
    EXPECT_EQ(upgradePriceForAmount(0.1f * 10.0f + 1.0f), "750");
    EXPECT_EQ(upgradePriceForAmount(2.9999f), "750");
    EXPECT_EQ(upgradePriceForAmount(10.99f), "2780");
    for (float outside : {0.99f, 11.0f, -3.0f, 1e30f, std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()})
        EXPECT_EQ(upgradePriceForAmount(outside), "") << outside;
}

}  // namespace
}  // namespace varno::menu
