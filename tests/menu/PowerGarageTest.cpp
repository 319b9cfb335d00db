/*
 * Drives the showcase of four special vehicles, which shares the menu with the ordinary car view.
 * PowerButton enters it, its own arrows cycle the vehicles, and Play turns into a back button that
 * leaves it without starting a drive. Inside, coins buy a vehicle or a longer duration. Some tests
 * reopen the menu on the same profile to separate what is stored from what each set-up resets.
 */
#include "menu/MenuFixture.h"
#include "scenes/MenuSettings.h"

namespace varno::test {
namespace {

class PowerGarageTest : public MenuFixture {
protected:
    // Objects of each mode: normalshow's and powershow's elements, the last ones apart.
    static constexpr const char* kCarMode[] = {"StatsPanel", "CarName", "previousCar", "nextCar",
                                               "PowerButton"};
    static constexpr const char* kPowerMode[] = {"PowerCarName", "previousCarpower", "nextCarpower",
                                                 "DurationPanel"};

    // The two lists must be exact opposites, and the flag and the Play sprite must agree with
    // them. SpinnerButton and PowerNewBadge are left out because their state does not simply
    // follow the mode; the tests check them by name.
    void expectMode(bool power, const char* when) {
        for (const char* name : kCarMode)
            EXPECT_EQ(active(name), !power) << when << ": " << name;
        for (const char* name : kPowerMode)
            EXPECT_EQ(active(name), power) << when << ": " << name;
        EXPECT_EQ(get("MenuManager.powershowcase"), power ? "true" : "false") << when;
        EXPECT_EQ(get("$PlayButton.image.sprite"), power ? "menu.back" : "menu.play") << when;
    }
};

TEST_F(PowerGarageTest, EnteringShowsTheMonsterTruckWithItsDurationPrice) {
    openMenu();
    click("PowerButton");
    expectMode(true, "in the showcase");
    EXPECT_TRUE(active("MonsterModel"));
    EXPECT_FALSE(active("DodgeModel"));
    EXPECT_EQ(get("$PowerCarName.text"), "INDIAN MONSTER");
    EXPECT_EQ(get("$DurationBar.value"), "0.1");
    // The price follows from the level: 0.1 * 10 + 1 is step 2, which costs 750.
    EXPECT_EQ(get("$DurationPrice.text"), "750");
    EXPECT_EQ(get("$PurchaseButtonDuration.interactable"), "true");
    EXPECT_FALSE(active("CarpurchaseButton"));
    EXPECT_EQ(get("$PlayButton.interactable"), "true");
    EXPECT_TRUE(active("SpinnerButton")) << "the last car-mode element stays";
}

// The nine prices from step 2 to step 10 add up to the balance: 750 + 950 + 1130 + 1350 + 1570 +
// 1720 + 2100 + 2490 + 2780 = 14840. The last upgrade therefore spends the final coin, which also
// shows that a balance equal to the price is enough.
TEST_F(PowerGarageTest, NineDurationUpgradesCost14840AndReachTheTop) {
    openMenuWith([](ProfileStore& s) { s.setInt(keys::coins, 14840); });
    click("PowerButton");
    int upgrades = 0;
    // The button disappears at the top level, which ends the loop; the limit of 20 stops it if the
    // button stays.
    while (active("PurchaseButtonDuration") && upgrades < 20) {
        click("PurchaseButtonDuration");
        ++upgrades;
    }
    EXPECT_EQ(upgrades, 9);
    EXPECT_EQ(storedInt(keys::coins), 0);
    // Compared as text because nine float additions of 0.1 need not land on exactly 1.
    EXPECT_EQ(varno::menu::oneDecimal(storedFloat("powercar1")), "1.0");
    EXPECT_EQ(message(), "");
}

TEST_F(PowerGarageTest, ADurationUpgradeShortOfCoinsSpendsNothing) {
    // 100 coins are below the 750 of the first upgrade.
    openMenuWith([](ProfileStore& s) { s.setInt(keys::coins, 100); });
    click("PowerButton");
    click("PurchaseButtonDuration");
    EXPECT_EQ(message(), "Low Balance!");
    EXPECT_TRUE(active("CoinsPage"));
    EXPECT_EQ(storedInt(keys::coins), 100);
    EXPECT_EQ(storedFloat("powercar1"), 0.1f);
}

TEST_F(PowerGarageTest, AVehicleNotOwnedIsBoughtWithExactlyItsPrice) {
    // Taking the price from the scene's own table keeps the test valid when that price changes.
    openMenuWith([](ProfileStore& s) { s.setInt(keys::coins, menuscene::kPowerCarPrice[1]); });
    click("PowerButton");
    click("nextCarpower");
    EXPECT_EQ(get("$PowerCarName.text"), "BLOOD WARRIOR");
    EXPECT_TRUE(active("TankModel"));
    EXPECT_FALSE(active("MonsterModel"));
    EXPECT_TRUE(active("CarpurchaseButton"));
    EXPECT_EQ(get("$PurchasePrice.text"), std::to_string(menuscene::kPowerCarPrice[1]));
    // The duration of a vehicle cannot be upgraded before the vehicle is owned; the purchase below
    // enables the button.
    EXPECT_EQ(get("$PurchaseButtonDuration.interactable"), "false");

    click("CarpurchaseButton");
    EXPECT_EQ(storedInt("tank"), 1);
    EXPECT_EQ(storedInt(keys::coins), 0);
    EXPECT_EQ(storedInt("MustangPurchased"), 0) << "the showcase buys vehicles, not cars";
    EXPECT_FALSE(active("CarpurchaseButton"));
    EXPECT_EQ(get("$PurchaseButtonDuration.interactable"), "true");
}

TEST_F(PowerGarageTest, ArrowsCycleTheFourVehiclesBothWays) {
    openMenu();
    click("PowerButton");
    const char* names[] = {"INDIAN MONSTER", "BLOOD WARRIOR", "ZOMBIE KILLER", "JUGGERNAUT"};
    // Going back from index 0 wraps to index 3, and the next click forward wraps to 0 again.
    click("previousCarpower");
    EXPECT_EQ(get("$PowerCarName.text"), names[3]);
    EXPECT_TRUE(active("JetModel"));
    click("nextCarpower");
    EXPECT_EQ(get("$PowerCarName.text"), names[0]);
    for (int v = 1; v < 4; ++v) {
        click("nextCarpower");
        EXPECT_EQ(get("$PowerCarName.text"), names[v]);
        // Both fields have to move together with the name on screen.
        EXPECT_EQ(get("MenuManager.m"), std::to_string(v));
        EXPECT_EQ(get("MenuManager.CarSelectedpower"), std::to_string(v));
    }
}

TEST_F(PowerGarageTest, LeavingDirectlyAlsoSwitchesTheLastElementsLeavingFromTheWheelDoesNot) {
    openMenu();
    click("PowerButton");
    click("nextCarpower");
    // Play acts as the back button here, so the tank is still full afterwards.
    click("PlayButton");
    expectMode(false, "left directly");
    EXPECT_FALSE(active("TankModel"));
    EXPECT_TRUE(active("DodgeModel"));
    EXPECT_TRUE(active("SpinnerButton"));
    EXPECT_FALSE(active("PowerNewBadge")) << "the last power-mode element is switched off";
    EXPECT_EQ(storedFloat(keys::petrol), 1.0f) << "backing out starts no drive";

    // A player who has not visited the showcase in an earlier launch, who still sees the badge.
    engine->store().setInt(menuscene::kPowerGarageSeenKey, 0);
    openMenu();
    click("PowerButton");
    click("SpinnerButton");
    // A single click closes the wheel panel and the showcase beneath it, landing in car mode. This
    // way out skips the badge, which is the difference from leaving directly.
    click("PlayButton");
    expectMode(false, "left from the wheel panel");
    EXPECT_FALSE(active("SpinnerPanel"));
    EXPECT_FALSE(active("MonsterModel"));
    EXPECT_TRUE(active("DodgeModel"));
    EXPECT_TRUE(active("PowerNewBadge")) << "the last power-mode element is left alone";
    EXPECT_EQ(get("MenuManager.spinnerstatus"), "false");
    EXPECT_EQ(storedFloat(keys::petrol), 1.0f);
}

TEST_F(PowerGarageTest, TheNewBadgeStaysAwayFromTheLaunchAfterTheFirstVisit) {
    struct Case {
        const char* name;
        const char* visit;  // console lines played in the first launch
        bool badgeAtNextLaunch;
    };
    const Case cases[] = {
        {"never visited", "click $nextCar\nclick $previousCar", true},
        {"visited and left directly", "click $PowerButton\nclick $PlayButton", false},
        {"visited and left from the wheel",
         "click $PowerButton\nclick $SpinnerButton\n"
         "click $PlayButton",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts over from a fresh profile, while the later openMenu keeps the profile
        // and so stands for the next launch.
        openReturningMenu();
        EXPECT_TRUE(active("PowerNewBadge")) << "a new player sees the badge";
        run(c.visit);
        ASSERT_EQ(lastResult, 0) << err.str();
        openMenu();
        EXPECT_EQ(active("PowerNewBadge"), c.badgeAtNextLaunch);
        EXPECT_EQ(storedInt(keys::coins), 1000) << "the badge's memory touches no balance";
    }
}

TEST_F(PowerGarageTest, TheShowcaseStartsFromTheMonsterTruckAtEverySetUp) {
    openMenu();
    click("PowerButton");
    click("nextCarpower");
    click("PlayButton");
    click("PowerButton");
    EXPECT_TRUE(active("TankModel")) << "within one visit the showcase keeps its vehicle";
    // Setting the menu up again returns the selection to vehicle 0, so the choice does not outlast
    // the visit.
    openMenu();
    click("PowerButton");
    EXPECT_TRUE(active("MonsterModel"));
    EXPECT_EQ(get("MenuManager.CarSelectedpower"), "0");
}

}  // namespace
}  // namespace varno::test
