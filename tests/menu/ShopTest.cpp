/*
 * Buys from the shop's coin, diamond and petrol pages and checks balances, labels and messages at
 * the edge of each price. Most tests seed a balance that just suffices, click, then repeat with
 * one unit less. The rest cover how pages stack and close, how message timers overlap, and when
 * the balance labels are redrawn.
 */
#include "menu/MenuFixture.h"
#include "scenes/MenuSettings.h"

namespace varno::test {
namespace {

class ShopTest : public MenuFixture {};

TEST_F(ShopTest, CoinPacksSellAtExactlyTheirDiamondsAndNotOneBelow) {
    struct Pack {
        const char* button;
        int diamonds, coins;
    } const packs[] = {
        {"CoinButton1", 100, 50000}, {"CoinButton2", 80, 40000}, {"CoinButton3", 60, 30000},
        {"CoinButton4", 40, 20000},  {"CoinButton5", 20, 10000},
    };
    for (const Pack& p : packs) {
        openMenuWith([&p](ProfileStore& s) { s.setInt(keys::diamond, p.diamonds); });
        click("coinsButton");
        click(p.button);
        EXPECT_EQ(storedInt(keys::diamond), 0) << p.button;
        // The 1000 is the profile's starting balance, since only the diamonds were seeded.
        EXPECT_EQ(storedInt(keys::coins), 1000 + p.coins) << p.button;
        EXPECT_EQ(get("$ShopCoinText.text"), std::to_string(1000 + p.coins)) << p.button;
        EXPECT_EQ(get("$ShopDiamondText.text"), "0") << p.button;

        openMenuWith([&p](ProfileStore& s) { s.setInt(keys::diamond, p.diamonds - 1); });
        click("coinsButton");
        click(p.button);
        EXPECT_EQ(storedInt(keys::diamond), p.diamonds - 1) << p.button << " one short";
        EXPECT_EQ(storedInt(keys::coins), 1000) << p.button << " one short";
        EXPECT_EQ(message(), "") << "a short coin pack shows no message";
    }
}

// The coin threshold is a gate, not a price: the balance must reach it, but the purchase leaves
// the coins as they were.
TEST_F(ShopTest, DiamondPacksNeedAMinimumBalanceAndSpendNoCoins) {
    struct Pack {
        const char* button;
        std::size_t threshold;  // index into the scene's thresholds
        int diamonds;
    } const packs[] = {
        {"Diamond_20", 0, 20},   {"Diamond_130", 1, 130},   {"Diamond_250", 2, 250},
        {"Diamond_500", 3, 500}, {"Diamond_1000", 4, 1000}, {"Diamond_1800", 5, 1800},
    };
    for (const Pack& p : packs) {
        const int threshold = menuscene::kDiamondPackThresholds[p.threshold];
        openMenuWith([threshold](ProfileStore& s) { s.setInt(keys::coins, threshold); });
        // The clicks below mean something only if the shop really holds the thresholds used to
        // seed the balance.
        ASSERT_EQ(shop().priceList, menuscene::kDiamondPackThresholds);
        click("DaimondButton");
        click(p.button);
        // The second click succeeds at the same balance because the first spent nothing. For
        // Diamond_20 that makes 10 + 2 * 20 = 50 diamonds.
        click(p.button);
        EXPECT_EQ(storedInt(keys::diamond), 10 + 2 * p.diamonds) << p.button;
        EXPECT_EQ(storedInt(keys::coins), threshold) << p.button;
        EXPECT_EQ(message(), "") << p.button;

        openMenuWith([threshold](ProfileStore& s) { s.setInt(keys::coins, threshold - 1); });
        click("DaimondButton");
        click(p.button);
        EXPECT_EQ(message(), "Low Balance") << p.button;
        EXPECT_EQ(storedInt(keys::diamond), 10) << p.button;
    }
}

TEST_F(ShopTest, AFullTankCostsThreeDiamondsAndNothingWhenAlreadyFull) {
    openReturningMenu();
    click("PetrolTankButton");
    click("fullTank");
    EXPECT_EQ(storedInt(keys::diamond), 10) << "the tank was full";
    EXPECT_EQ(message(), "Tank is full");
    EXPECT_EQ(get("$ShopDiamondText.text"), "10");

    openMenuWith([](ProfileStore& s) {
        s.setFloat(keys::petrol, 0.4f);
        s.setInt(keys::Petrolstatus, 0);
        // 400 s lie between the 360 and 540 s marks, where the catch-up gives 0.4, so the set-up
        // leaves the seeded level alone.
        s.setInt(keys::PetrolTime, kNow + 400);
        // Exactly the price of a full tank, which has to leave zero.
        s.setInt(keys::diamond, 3);
    });
    click("PetrolTankButton");
    click("fullTank");
    EXPECT_EQ(storedFloat(keys::petrol), 1.0f);
    EXPECT_EQ(storedInt(keys::diamond), 0);
    EXPECT_EQ(storedInt(keys::Petrolstatus), 1);
    EXPECT_EQ(get("$PetrolTimeText.text"), "FULL");
    EXPECT_EQ(get("$PetrolSlider.value"), "1");

    openMenuWith([](ProfileStore& s) {
        s.setFloat(keys::petrol, 0.4f);
        // One diamond short. The timer is left stopped, so the level stays at 0.4 without a refill
        // time.
        s.setInt(keys::diamond, 2);
    });
    click("PetrolTankButton");
    click("fullTank");
    EXPECT_EQ(message(), "Low Balance");
    EXPECT_FLOAT_EQ(storedFloat(keys::petrol), 0.4f);
    EXPECT_EQ(storedInt(keys::diamond), 2);
}

// A tank at or above full, whatever the balance: told so, nothing lowered, nothing charged.
TEST_F(ShopTest, ATankAtOrAboveFullIsNeitherRefilledNorCharged) {
    struct Case {
        float petrol;
        int diamonds;
    } const cases[] = {{1.0f, 10}, {1.2f, 10}, {1.2f, 3}, {1.4f, 0}, {1.0f, 2}};
    // Fullness has to be tested before the balance: 1.4 with no diamonds must say the tank is
    // full, not that the balance is low. Levels above 1 must also survive, as a refill that simply
    // stored 1 would take petrol away.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.petrol) + " with " + std::to_string(c.diamonds));
        openMenuWith([&c](ProfileStore& s) {
            s.setFloat(keys::petrol, c.petrol);
            s.setInt(keys::diamond, c.diamonds);
        });
        runOk(
            "click $PetrolTankButton\nclick $fullTank\nexpect $MsgText.text \"Tank is full\"\n"
            "expect $ShopDiamondText.text " +
            std::to_string(c.diamonds));
        EXPECT_FLOAT_EQ(storedFloat(keys::petrol), c.petrol);
        EXPECT_EQ(storedInt(keys::diamond), c.diamonds);
        EXPECT_EQ(storedInt(keys::Petrolstatus), 1) << "the timer stays stopped";
    }
}

TEST_F(ShopTest, PagesOpenOverEachOtherUntilTheBackButton) {
    // With no coins the turbo upgrade called below cannot be paid, and that refusal is what opens
    // the coins page.
    openMenuWith([](ProfileStore& s) { s.setInt(keys::coins, 0); });
    for (const char* part : {"ShopRoot", "ShopFrame", "PetrolPage", "DiamondPage", "CoinsPage"})
        EXPECT_FALSE(active(part)) << part;
    click("PetrolTankButton");
    EXPECT_TRUE(active("ShopRoot"));
    EXPECT_TRUE(active("ShopFrame"));
    EXPECT_TRUE(active("PetrolPage"));
    // From the garage: the coins page opens on top of the petrol page.
    runOk("call MenuManager.PurchaseButtonTurbo");
    EXPECT_TRUE(active("PetrolPage"));
    EXPECT_TRUE(active("CoinsPage"));
    // A tab shows its page alone.
    click("DaimondButton2");
    EXPECT_TRUE(active("DiamondPage"));
    EXPECT_FALSE(active("PetrolPage"));
    EXPECT_FALSE(active("CoinsPage"));
    click("BackButton");
    // One click closes every page along with the frame and root, however many were stacked.
    for (const char* part : {"ShopRoot", "ShopFrame", "PetrolPage", "DiamondPage", "CoinsPage"})
        EXPECT_FALSE(active(part)) << part;
}

// Each message starts its own timer of 120 frames, and a timer that ends closes whatever message
// is showing. A later message does not cancel or restart an earlier timer.
TEST_F(ShopTest, AMessageShowsForTwoSecondsAndTheFirstTimerClosesALaterOne) {
    openMenu();
    runOk("call ShopingCArt.ShowMsg first");
    EXPECT_EQ(message(), "first");
    step(60, kMenuFrame);
    runOk("call ShopingCArt.ShowMsg second");
    // The second message came at frame 60, and this reaches frame 121, just past the first timer's
    // end at 120. The second message has lasted only about one second.
    step(61, kMenuFrame);
    EXPECT_FALSE(active("MsgPanel")) << "closed 2 s after the first message";
    // The second message's timer is still running: it closes the next message early.
    runOk("call ShopingCArt.ShowMsg third");
    // Frame 179, one before the second timer ends at 180. The third message, shown at 121, is
    // closed by the next two frames.
    step(58, kMenuFrame);
    EXPECT_EQ(message(), "third");
    step(2, kMenuFrame);
    EXPECT_FALSE(active("MsgPanel")) << "closed 2 s after the second message";
    // Once every earlier timer has run, a message stays its full 2 s.
    step(62, kMenuFrame);
    runOk("call ShopingCArt.ShowMsg fourth");
    step(119, kMenuFrame);
    EXPECT_EQ(message(), "fourth");
    step(2, kMenuFrame);
    EXPECT_FALSE(active("MsgPanel"));
}

TEST_F(ShopTest, TheShopsLabelsChangeOnlyThroughItsOwnRefresh) {
    openMenu();
    click("coinsButton");
    EXPECT_EQ(get("$ShopCoinText.text"), "1000");
    // A direct write to the store does not reach the label; switching the tab redraws it. Code
    // that changes a balance while the shop is open has to trigger that refresh itself.
    engine->store().setInt(keys::coins, 4321);
    EXPECT_EQ(get("$ShopCoinText.text"), "1000");
    click("DaimondButton2");
    EXPECT_EQ(get("$ShopCoinText.text"), "4321");
}

}  // namespace
}  // namespace varno::test
