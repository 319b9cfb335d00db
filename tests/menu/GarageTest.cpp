/*
 * Exercises the garage: browsing the cars, buying one, and raising a car's stats for coins. The
 * tests prepare the Profile, open the menu, click as a player would, then compare the labels and
 * buttons on screen with the values stored. Stats are stored per car under keys such as
 * DodgeSpeed, move in steps of 0.1, and have a price that depends on the present level, so many
 * expectations are tied to an exact level and price.
 */
#include "menu/MenuFixture.h"
#include "scenes/MenuSettings.h"

namespace varno::test {
namespace {

class GarageTest : public MenuFixture {
protected:
    // Shows car `car` (cycling from the Dodge), as the player would with the arrows.
    void showCar(int car) {
        // Clicks once per index, so it lands on `car` only while the Dodge (0) is on show;
        // showCar(0) clicks nothing.
        for (int i = 0; i < car; ++i)
            click("nextCar");
    }
};

TEST_F(GarageTest, ANewPlayersFirstUpgradesCost750For0Point1And950For0Point2) {
    openMenu();
    EXPECT_EQ(get("$AccPrice.text"), "950");
    EXPECT_EQ(get("$SpeedPrice.text"), "750");
    EXPECT_EQ(get("$ResistPrice.text"), "950");
    EXPECT_EQ(get("$TurboPrice.text"), "950");

    // The speed starts at 0.1 and costs 750, so 1000 coins become 250. The label then moves to the
    // price of the next step, 950, which is what the other stats already show at 0.2.
    click("PurchaseButtonSpeed");
    EXPECT_EQ(storedInt(keys::coins), 250);
    EXPECT_EQ(get("$CoinText.text"), "250");
    EXPECT_EQ(storedFloat("DodgeSpeed"), 0.1f + 0.1f);
    EXPECT_EQ(get("$SpeedBar.value"), "0.2");
    EXPECT_EQ(get("$SpeedPrice.text"), "950");
}

TEST_F(GarageTest, RaisingAStatFrom0Point1To1Point0Costs14840AndHidesItsButton) {
    openMenuWith([](ProfileStore& s) {
        s.setInt("BuggatiPurchased", 1);
        s.setFloat("BuggatiSpeed", 0.1f);
        s.setInt(keys::coins, 14840);
    });
    showCar(4);
    ASSERT_EQ(get("$CarName.text"), "BUGATTI");
    ASSERT_EQ(get("$SpeedMaxBar.value"), "1");
    int upgrades = 0;
    // The limit of 20 ends the loop if the button never hides; from 0.1 to 1.0 it takes nine
    // clicks.
    while (active("PurchaseButtonSpeed") && upgrades < 20) {
        click("PurchaseButtonSpeed");
        ++upgrades;
    }
    EXPECT_EQ(upgrades, 9);
    EXPECT_EQ(storedInt(keys::coins), 0);
    // Adding 0.1f nine times gathers rounding error, so the sum need not equal 1.0f exactly. The
    // level is therefore compared as text with one decimal.
    EXPECT_EQ(varno::menu::oneDecimal(storedFloat("BuggatiSpeed")), "1.0");
    EXPECT_EQ(message(), "") << "no upgrade was refused on the way";
}

TEST_F(GarageTest, AStatEqualToItsMaximumWithOneDecimalHidesItsButton) {
    openMenuWith([](ProfileStore& s) {
        s.setInt("CamaroPurchased", 1);
        // This is a float just above 0.8f, so an exact comparison with the maximum of 0.8 would
        // call them different. Rounded to one decimal they are equal, and the button hides. The
        // speed of 0.7 is still below its maximum and keeps its button and price.
        s.setFloat("CamaroAcc", 0.80000007f);
        s.setFloat("CamaroSpeed", 0.7f);
    });
    showCar(2);
    ASSERT_EQ(get("$AccMaxBar.value"), "0.8");
    EXPECT_FALSE(active("PurchaseButtonAcc"));
    EXPECT_TRUE(active("PurchaseButtonSpeed"));
    EXPECT_EQ(get("$SpeedPrice.text"), "2100");
}

TEST_F(GarageTest, ArrowsCycleThroughTheFiveCarsBothWays) {
    openMenu();
    const char* names[] = {"DODGE", "MUSTANG", "CAMARO", "LAMBORGHINI", "BUGATTI"};
    const char* models[] = {"DodgeModel", "MustangModel", "CamaroModel", "LambModel",
                            "BuggatiModel"};
    // The name, both index fields and the visible model have to move together; the loop also
    // catches a model left on from the car shown before.
    auto expectShown = [&](int car, const char* when) {
        EXPECT_EQ(get("$CarName.text"), names[car]) << when;
        EXPECT_EQ(get("MenuManager.n"), std::to_string(car)) << when;
        EXPECT_EQ(get("MenuManager.CarSelected"), std::to_string(car)) << when;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(active(models[i]), i == car) << when << ": " << models[i];
    };
    // The first two clicks cross the ends of the list, 0 to 4 and back to 0. The loops then walk 1
    // to 4 and 3 to 0.
    click("previousCar");
    expectShown(4, "previous from the Dodge");
    click("nextCar");
    expectShown(0, "next from the Bugatti");
    for (int car = 1; car < 5; ++car) {
        click("nextCar");
        expectShown(car, "next");
    }
    for (int car = 3; car >= 0; --car) {
        click("previousCar");
        expectShown(car, "previous");
    }
}

TEST_F(GarageTest, ACarNotOwnedLocksPlayAndUpgradesButShowsItsPrices) {
    openMenu();
    click("nextCar");
    EXPECT_EQ(get("$PlayButton.interactable"), "false");
    for (const char* upgrade : {"PurchaseButtonAcc", "PurchaseButtonSpeed", "PurchaseButtonResist",
                                "PurchaseButtonTurbo"}) {
        EXPECT_TRUE(active(upgrade)) << upgrade;
        EXPECT_EQ(get(std::string("$") + upgrade + ".interactable"), "false") << upgrade;
    }
    EXPECT_EQ(get("$AccPrice.text"), "1130") << "the Mustang's acceleration starts at 0.3";
    EXPECT_TRUE(active("CarpurchaseButton"));
    EXPECT_EQ(get("$PurchasePrice.text"), std::to_string(menuscene::kCarPrice[1]));

    // Clicking a button that is not interactable still counts as a successful console line, so
    // what matters is that nothing follows from it: no loading screen, no petrol used, no coins
    // spent.
    runOk("click $PlayButton\nclick $PurchaseButtonAcc");
    EXPECT_FALSE(active("LoadingScreen"));
    EXPECT_EQ(storedFloat(keys::petrol), 1.0f);
    EXPECT_EQ(storedFloat("MustangAcc"), 0.3f);
    EXPECT_EQ(storedInt(keys::coins), 1000);

    click("previousCar");
    EXPECT_EQ(get("$PlayButton.interactable"), "true");
    EXPECT_FALSE(active("CarpurchaseButton"));
}

TEST_F(GarageTest, BuyingWithExactlyThePriceLeavesNothingAndUnlocksTheCar) {
    // The balance equals the price, which pins the comparison as inclusive: having just enough is
    // enough.
    openMenuWith([](ProfileStore& s) { s.setInt(keys::coins, menuscene::kCarPrice[1]); });
    showCar(1);
    click("CarpurchaseButton");
    EXPECT_EQ(storedInt(keys::coins), 0);
    EXPECT_EQ(storedInt("MustangPurchased"), 1);
    EXPECT_EQ(get("$CoinText.text"), "0");
    EXPECT_FALSE(active("CarpurchaseButton"));
    EXPECT_EQ(get("$PlayButton.interactable"), "true");
    EXPECT_EQ(get("$PurchaseButtonAcc.interactable"), "true");
}

TEST_F(GarageTest, ShortBalancesSpendNothingAndOpenTheCoinsPage) {
    // One coin below the 750 that the Dodge's first speed step costs.
    openMenuWith([](ProfileStore& s) { s.setInt(keys::coins, 749); });
    click("PurchaseButtonSpeed");
    EXPECT_EQ(message(), "Low Balance!");
    EXPECT_TRUE(active("CoinsPage"));
    EXPECT_EQ(storedInt(keys::coins), 749);
    EXPECT_EQ(storedFloat("DodgeSpeed"), 0.1f);

    runOk("click $BackButton");
    // 130 frames at 1/60 s are about 2.2 seconds, enough for the message to go away. If it were
    // still up, the check after the car purchase would read the text of the refused upgrade.
    step(130, kMenuFrame);
    ASSERT_FALSE(active("MsgPanel"));
    showCar(1);
    click("CarpurchaseButton");
    EXPECT_TRUE(active("CoinsPage"));
    EXPECT_EQ(message(), "") << "a car purchase shows no message";
    EXPECT_EQ(storedInt("MustangPurchased"), 0);
    EXPECT_EQ(storedInt(keys::coins), 749);
}

TEST_F(GarageTest, APriceLabelThatIsNotANumberBuysNothing) {
    openMenuWith([](ProfileStore& s) { s.setInt(keys::coins, 5000); });
    // The purchase takes its price from the label, so unreadable text must stop it. With 5000
    // coins in store, a low balance cannot be the reason nothing is bought.
    runOk("set $SpeedPrice.text lots\nclick $PurchaseButtonSpeed");
    EXPECT_EQ(storedInt(keys::coins), 5000);
    EXPECT_EQ(storedFloat("DodgeSpeed"), 0.1f);
}

TEST_F(GarageTest, AStepOutsideThePriceTableLeavesThePriceAsItWas) {
    openMenuWith([](ProfileStore& s) {
        s.setInt("BuggatiPurchased", 1);
        s.setFloat("BuggatiAcc", 0.9f);
    });
    showCar(4);
    ASSERT_EQ(get("$AccPrice.text"), "2780");
    // Under a maximum above 1.0 a level of 1.0 has no price step (11).
    runOk(
        "set MenuManager.sliderMax[0].max 2\nset MenuManager.sliderMax[0].value 1.5\n"
        "set MenuManager.slider[0].value 1\ncall MenuManager.CheckPurchaseButton");
    // The level of 1 is under the raised maximum of 1.5, so the button stays. With no price for
    // that step, the label keeps the 2780 it had for level 0.9.
    EXPECT_TRUE(active("PurchaseButtonAcc"));
    EXPECT_EQ(get("$AccPrice.text"), "2780");
}

}  // namespace
}  // namespace varno::test
