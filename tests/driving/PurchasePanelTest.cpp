/*
 * Covers the panel shown before a drive: the power vehicle on offer, the boost, the double coins
 * and the boost earned by a video. Each case opens a fresh scene with chosen balances, presses the
 * real buttons and reads the car's flags, the buttons' state and the stored profile. A purchase
 * only compares the balance with the price, and what it grants takes effect when the tap to start
 * begins the drive.
 */
#include <gtest/gtest.h>

#include <string>

#include "driving/DriveEndFixture.h"

namespace varno {
namespace {

class PurchasePanelTest : public test::DriveEndFixture {
protected:
    // Reads the property as console text, so anything other than "true" counts as a button that
    // cannot be pressed.
    bool interactable(const char* control) {
        return get(std::string("$") + control + ".interactable") == "true";
    }
};

// The rows sit on the edges of the level ranges: 1 to 8 offer the monster, 9 to 13 the tank, 14 to
// 18 the bike, and 19 and above the jet.
struct OfferCase {
    int playerLevel;
    int vehicle;
    const char* sprite;
    int price;
};

// The player level picks the vehicle on offer, with its price.
const OfferCase kOffers[] = {
    {1, 0, "offer.monster", 300}, {8, 0, "offer.monster", 300}, {9, 1, "offer.tank", 350},
    {13, 1, "offer.tank", 350},   {14, 2, "offer.bike", 400},   {18, 2, "offer.bike", 400},
    {19, 3, "offer.jet", 450},    {60, 3, "offer.jet", 450},
};

TEST_F(PurchasePanelTest, TheOfferFollowsThePlayerLevelAndIsBoughtWithoutCharging) {
    for (const OfferCase& c : kOffers) {
        SCOPED_TRACE("player level " + std::to_string(c.playerLevel));
        // One coin under the price, so the first click must be refused and the button must stay
        // usable for the second.
        openWith({.playerLevel = c.playerLevel, .coins = c.price - 1});
        EXPECT_EQ(car().powercarfirstintvalue, c.vehicle);
        EXPECT_EQ(get("$PowerCarFirst.sprite"), c.sprite);

        runOk("click $BuyPOwer");
        EXPECT_FALSE(car().powerboost) << "one coin short";
        EXPECT_TRUE(interactable("BuyPOwer"));

        // Changed while the panel is open: the click has to read the stored balance as it is now,
        // not as it was at loading.
        engine->store().setInt(keys::coins, c.price);
        runOk("click $BuyPOwer");
        EXPECT_TRUE(car().powerboost);
        EXPECT_FALSE(interactable("BuyPOwer")) << "once per drive";
        EXPECT_EQ(profileInt(keys::coins), c.price) << "the balance is only compared";

        runOk("click $TaptoStart");
        EXPECT_TRUE(car().powerCarOn);
        EXPECT_EQ(car().powerCarIndex, c.vehicle) << "the vehicle offered is the one driven";
        EXPECT_FALSE(shown("PurchasePanel")) << "the panel closes at the start";
        EXPECT_EQ(profileInt(keys::coins), c.price);
    }
}

TEST_F(PurchasePanelTest, AnOfferOutsideTheFourVehiclesShowsNothingAndSellsNothing) {
    // Far more coins than any offer costs, so a refusal below can only come from the offer itself.
    openWith({.coins = 100000});
    for (const int bad : {4, -1, 1000}) {
        SCOPED_TRACE(bad);
        runOk("call CarMovement.PowerCArFirstChoose " + std::to_string(bad));
        // The monster is still the picture from the opening at player level 1.
        EXPECT_EQ(get("$PowerCarFirst.sprite"), "offer.monster");
        // The bad choice must also cancel the sale: if the monster's offer were still valid, this
        // click would buy it.
        runOk("click $BuyPOwer");
        EXPECT_FALSE(car().powerboost);
    }
}

// The last field is the smallest balance that is enough: 200 coins for the boost, 1 diamond for
// the double coins.
struct OptionCase {
    const char* control;
    bool CarMovement::*option;
    std::string_view balanceKey;
    int enough;
};

const OptionCase kOptions[] = {
    {"BuyBoost", &CarMovement::boost, keys::coins, 200},
    {"BuyDouble", &CarMovement::coindouble, keys::diamond, 1},
};

TEST_F(PurchasePanelTest, TheBoostAndDoubleCoinsNeedTheirBalanceAndChargeNothing) {
    for (const OptionCase& c : kOptions) {
        SCOPED_TRACE(c.control);
        // Both balances start at zero and only the one under test is raised, so an option that
        // looked at the wrong balance would stay refused.
        openWith({.coins = 0, .diamond = 0});
        engine->store().setInt(c.balanceKey, c.enough - 1);
        runOk(std::string("click $") + c.control);
        EXPECT_FALSE(car().*c.option);
        EXPECT_TRUE(interactable(c.control)) << "too low a balance leaves the button as it was";

        engine->store().setInt(c.balanceKey, c.enough);
        runOk(std::string("click $") + c.control);
        EXPECT_TRUE(car().*c.option);
        EXPECT_FALSE(interactable(c.control));
        EXPECT_EQ(profileInt(c.balanceKey), c.enough);
    }
}

TEST_F(PurchasePanelTest, AWatchedVideoGivesTheTurboAtTheStart) {
    openWith({});
    runOk("click $BuyBoostAD");
    EXPECT_EQ(get("@ads.showing"), "rewarded");
    EXPECT_EQ(get("AdsManager.ADIndex"), "1");
    EXPECT_FALSE(interactable("BuyBoostAD")) << "spent when the video starts";
    EXPECT_FALSE(car().boost) << "only the reward gives it";
    // The frame after the video ends lets the reward reach the car.
    runOk("ads finish\nstep");
    EXPECT_TRUE(car().boost);
    runOk("click $TaptoStart");
    EXPECT_TRUE(car().turboOn);
    // The boost starts the turbo with a full energy count, as if three energies had been
    // collected.
    EXPECT_EQ(car().EnergyCount, 3);
}

TEST_F(PurchasePanelTest, AVideoClosedEarlyGivesNothingAndTheButtonStaysSpent) {
    openWith({});
    // Five frames leave time for a late reward, which must not come.
    runOk("click $BuyBoostAD\nads close\nstep 5");
    EXPECT_FALSE(car().boost);
    EXPECT_FALSE(interactable("BuyBoostAD"));
}

TEST_F(PurchasePanelTest, WithoutAVideoTheHintPlaysAndTheButtonStaysUsable) {
    // Two separate reasons for having no video: none is ready, or ads are switched off in the
    // game.
    for (const char* off : {"ads rewarded none", "set AdsManager.AdsOff true"}) {
        SCOPED_TRACE(off);
        openWith({});
        runOk(off);
        runOk("click $BuyBoostAD");
        EXPECT_EQ(get("@ads.showing"), "none");
        EXPECT_EQ(get("$NoVideoHint.Animator.state"), "checkpointanim");
        EXPECT_EQ(get("$NoVideoHint.Animator.plays"), "1");
        EXPECT_TRUE(interactable("BuyBoostAD"));
        // Both settings are put back, so that the second case fails to show a video for its own
        // reason only.
        runOk("ads rewarded ready\nset AdsManager.AdsOff false");
    }
}

}  // namespace
}  // namespace varno
