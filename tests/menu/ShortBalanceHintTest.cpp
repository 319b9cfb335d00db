/*
 * Checks the animated hint that follows a purchase refused for lack of funds. Each test seeds a
 * balance at or just below a price, clicks the control, then reads the animator state and play
 * count of both the control and the balance label. The hint must not alter the outcome: stored
 * balances stay as the refusal left them.
 */
#include "menu/MenuFixture.h"

namespace varno::test {
namespace {

// A refused purchase shakes its control and blinks the balance that fell short; a purchase that
// goes through, or one that was never short, leaves both at rest.
class ShortBalanceHintTest : public MenuFixture {
protected:
    std::string state(const std::string& name) { return get("$" + name + ".Animator.state"); }
    // A control without a hint has no controller: it never moved.
    int plays(const std::string& name) {
        // The property reads as empty when there is no animator, and std::stoi throws on an empty
        // string, so that case counts as zero plays.
        const std::string shown = get("$" + name + ".Animator.plays");
        return shown.empty() ? 0 : std::stoi(shown);
    }
};

TEST_F(ShortBalanceHintTest, DiamondPurchasesShortOfDiamondsShakeAndBlink) {
    struct Case {
        const char* button;
        const char* page;  // the shop's tab that shows it
        int diamonds;
        bool hinted;
    };
    // The pairs straddle each price: 19 against 20, 99 against 100, 2 against 3. The video button
    // gives no hint even with zero diamonds, as it is not refused for lack of them.
    const Case cases[] = {
        {"CoinButton5", "coinsButton", 19, true},       {"CoinButton5", "coinsButton", 20, false},
        {"CoinButton1", "coinsButton", 99, true},       {"CoinButton1", "coinsButton", 100, false},
        {"fullTank", "PetrolTankButton", 2, true},      {"fullTank", "PetrolTankButton", 3, false},
        {"CoinButtonVideoAD", "coinsButton", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.diamonds));
        openMenuWith([&](ProfileStore& s) {
            s.setInt(keys::diamond, c.diamonds);
            // Half a tank, so that fullTank is judged on its price and not turned away as already
            // full.
            s.setFloat(keys::petrol, 0.5f);
        });
        click(c.page);
        const int coins = storedInt(keys::coins);
        click(c.button);
        // Exactly one play per refused click; a second would mean the hint was started twice.
        EXPECT_EQ(plays(c.button), c.hinted ? 1 : 0);
        EXPECT_EQ(plays("ShopDiamondText"), c.hinted ? 1 : 0);
        if (c.hinted) {
            EXPECT_EQ(state(c.button), "shake");
            EXPECT_EQ(state("ShopDiamondText"), "blink");
            EXPECT_EQ(storedInt(keys::diamond), c.diamonds) << "the rules' outcome: nothing spent";
            EXPECT_EQ(storedInt(keys::coins), coins);
        }
        EXPECT_TRUE(active(c.button)) << "a hinted control stays on screen";
    }
}

TEST_F(ShortBalanceHintTest, ACarTooDearOpensTheShopWithItsCoinsBlinking) {
    // One coin below the 6000 that buys this car in the next test.
    openMenuWith([](ProfileStore& s) { s.setInt(keys::coins, 5999); });
    click("nextCar");
    click("CarpurchaseButton");
    EXPECT_TRUE(active("CoinsPage")) << "the rules open the shop on its coins";
    EXPECT_EQ(state("ShopCoinText"), "blink");
    EXPECT_EQ(get("$ShopCoinText.text"), "5999") << "the shop shows the balance that fell short";
    EXPECT_EQ(get("$ShopDiamondText.text"), "10");
    EXPECT_EQ(state("CarpurchaseButton"), "shake");
    EXPECT_EQ(storedInt(keys::coins), 5999);
    EXPECT_EQ(storedInt(keys::carKey(1, keys::CarKey::Purchased)), 0);
}

TEST_F(ShortBalanceHintTest, ACarPaidForExactlyIsBoughtWithoutAHint) {
    openMenuWith([](ProfileStore& s) { s.setInt(keys::coins, 6000); });
    click("nextCar");
    click("CarpurchaseButton");
    EXPECT_EQ(plays("ShopCoinText"), 0);
    EXPECT_EQ(plays("CarpurchaseButton"), 0);
    EXPECT_EQ(storedInt(keys::coins), 0);
    EXPECT_EQ(storedInt(keys::carKey(1, keys::CarKey::Purchased)), 1);
}

}  // namespace
}  // namespace varno::test
