/*
 * Plays the menu's prize wheel through console lines and button clicks, then reads the result from
 * the stored profile, the shown texts and the scene objects. Some tests set an angle and call the
 * payout directly; others click through a whole spin and step the physics. Each test first opens a
 * menu with a known profile, because the expected balances are absolute: the returning profile
 * holds 1000 coins, 10 diamonds and no spins.
 */
#include <cmath>
#include <string>

#include "menu/MenuFixture.h"
#include "menu/WheelSectors.h"

namespace varno::test {
namespace {

class WheelTest : public MenuFixture {
protected:
    // The wheel stops at `angle`: what its physics step does once the speed runs out.
    void stopAt(float angle) {
        // std::to_string writes six decimals, enough to keep angles such as 22.599998 and
        // 337.99997 on their own side of a sector edge.
        runOk("set Spinner.rotationZ " + std::to_string(angle) + "\ncall Spinner.checkWinner");
    }
    // Counts live objects by name and skips those marked destroyed, so an effect created twice
    // shows up as 2.
    int effectCopies(const std::string& name) {
        int n = 0;
        for (GameObject* o : engine->objects())
            n += o->name == name && !o->destroyed() ? 1 : 0;
        return n;
    }
};

TEST_F(WheelTest, EachSectorPaysItsPrizeAndShowsItsEffect) {
    // Sector 2, the petrol prize, has its own test below. Angles 300 and 337.99997 lie in sector
    // 8, which pays nothing, just like the gap at 248.5.
    struct Case {
        float angle;
        int coins, diamonds, spins;
        int effect;  // sector whose effect appears, 0 for none
    } const cases[] = {
        {0.0f, 200, 0, 0, 1},     {22.599998f, 200, 0, 0, 1}, {67.6f, 400, 0, 0, 3},
        {112.6f, 0, 0, 1, 4},     {157.7f, 1000, 0, 0, 5},    {202.9f, 0, 1, 0, 6},
        {248.5f, 0, 0, 0, 0},     {248.5296f, 2000, 0, 0, 7}, {300.0f, 0, 0, 0, 0},
        {337.99997f, 0, 0, 0, 0}, {338.0f, 200, 0, 0, 1},     {359.9f, 200, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // A fresh menu for each angle resets the balances; otherwise the prizes of earlier cases
        // would add up.
        openReturningMenu();
        stopAt(c.angle);
        EXPECT_EQ(storedInt(keys::coins), 1000 + c.coins) << c.angle;
        EXPECT_EQ(storedInt(keys::diamond), 10 + c.diamonds) << c.angle;
        EXPECT_EQ(storedInt(keys::spin), c.spins) << c.angle;
        EXPECT_EQ(storedFloat(keys::petrol), 1.0f) << c.angle;
        // The count is compared with a bool: exactly one copy for the winning sector and none for
        // the others. With effect 0, all seven counts must be zero.
        for (int sector = 1; sector <= 7; ++sector)
            EXPECT_EQ(effectCopies("PrizeEffect" + std::to_string(sector)), sector == c.effect)
                << c.angle << " degrees, effect of sector " << sector;
        EXPECT_EQ(get("$WheelCoinText.text"), std::to_string(1000 + c.coins)) << c.angle;
        EXPECT_EQ(get("$WheelDiamondText.text"), std::to_string(10 + c.diamonds)) << c.angle;
    }
}

TEST_F(WheelTest, ThePrizeEffectAppearsAtItsPlaceAndSwitchesItselfOff) {
    openReturningMenu();
    stopAt(0.0f);
    GameObject* effect = engine->find("PrizeEffect1");
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(effect->position().x, 0.229f, 1e-5f);
    EXPECT_NEAR(effect->position().y, 1.337f, 1e-5f);
    EXPECT_NEAR(effect->position().z, -9.07f, 1e-5f);
    // The effect has to be gone after 150 menu frames. The pointer taken above is not used again,
    // and the name is looked up anew.
    step(150, kMenuFrame);
    EXPECT_EQ(engine->find("PrizeEffect1"), nullptr);
}

TEST_F(WheelTest, ThePetrolPrizeFillsUpToExactlyFullOrBeyond) {
    // The prize adds 0.4 from 0.4 and 0.6, but 0.2 from 0.8 and 1.0, so a tank that is already
    // full goes on to 1.2 instead of being capped.
    struct Case {
        int refillIn;  // seconds, consistent with the level before the prize
        int petrolstatus;
        float before, after;
        bool stopsTimer;
    } const cases[] = {
        {200, 0, 0.6f, 1.0f, true},
        {100, 0, 0.8f, 1.0f, true},
        {400, 0, 0.4f, 0.8f, false},
        {-5000, 1, 1.0f, 1.2f, false},
    };
    for (const Case& c : cases) {
        openMenuWith([&c](ProfileStore& s) {
            s.setFloat(keys::petrol, c.before);
            s.setInt(keys::PetrolTime, kNow + c.refillIn);
            s.setInt(keys::Petrolstatus, c.petrolstatus);
        });
        // Guards the setup: if opening the menu had changed the level to suit the refill time, the
        // expected levels below would mean nothing.
        ASSERT_FLOAT_EQ(storedFloat(keys::petrol), c.before);
        stopAt(45.0f);
        EXPECT_FLOAT_EQ(storedFloat(keys::petrol), c.after) << "from " << c.before;
        EXPECT_EQ(storedInt(keys::PetrolTime), kNow + c.refillIn) << "the refill time stays";
        // Reaching exactly 1.0 turns the status from 0 to 1 and shows FULL. The other two cases
        // keep the status they started with.
        if (c.stopsTimer) {
            EXPECT_EQ(storedInt(keys::Petrolstatus), 1) << "from " << c.before;
            EXPECT_EQ(get("$PetrolTimeText.text"), "FULL") << "from " << c.before;
        } else {
            EXPECT_EQ(storedInt(keys::Petrolstatus), c.petrolstatus) << "from " << c.before;
        }
    }
}

TEST_F(WheelTest, OnlyAnIdleFreeSpinTimerStartsItsCountdown) {
    openReturningMenu();
    // Angle 300 wins nothing, so what changes in the store comes from the timer alone.
    stopAt(300.0f);
    EXPECT_EQ(storedInt(keys::SpinTime), kNow + 14400);
    EXPECT_EQ(storedInt(keys::Spinstatus), 0);
    EXPECT_EQ(get("DataManager.finalTime"), std::to_string(kNow + 14400));
    step(1, kMenuFrame);
    // 14400 seconds are four hours; the minutes and seconds are shown without padding.
    EXPECT_EQ(get("$SpinTimeText.text"), "04:0:0");

    // With the clock 100 seconds on, a restarted countdown would store kNow + 14500.
    engine->clock().advance(100);
    stopAt(300.0f);
    EXPECT_EQ(storedInt(keys::SpinTime), kNow + 14400) << "a countdown in progress stays";
}

TEST_F(WheelTest, ASpinTurnsTheWheelSlowingItDownUntilItStopsAndPays) {
    // Two spins: one for the measured spin and one for the repeat at the end.
    openMenuWith([](ProfileStore& s) { s.setInt(keys::spin, 2); });
    click("SpinnerButton");
    click("Spin");
    EXPECT_EQ(storedInt(keys::spin), 1);
    EXPECT_EQ(get("$SpinsLeft.text"), "1");
    EXPECT_EQ(get("MenuManager.spinCount"), "1");
    EXPECT_EQ(get("$Spin.interactable"), "false");
    EXPECT_EQ(get("$PlayButton.interactable"), "false");
    // The start speed is known only as a range, so it is read here, before a step lowers it, and
    // the expected course is worked out from it.
    const float start = spinner().value;
    EXPECT_GE(start, 450.0f);
    EXPECT_LT(start, 550.0f);
    EXPECT_EQ(start, std::floor(start)) << "the start speed is a whole number";

    // The same arithmetic as the physics step: turn, then slow down, until the speed is negative.
    float turned = 0.0f, speed = start;
    int steps = 0;
    while (speed >= 0.0f) {
        turned += speed * 0.02f;
        speed -= 60.0f * 0.02f;
        ++steps;
    }
    // Stops two steps short of the end. From 500 the loop counts 417 steps; after 415 the speed is
    // still about 2, so the wheel must be turning. The four steps further down go two past the
    // count, which absorbs a rounding difference.
    step(steps - 2, 0.02f);
    ASSERT_EQ(get("Spinner.spinStart"), "true");
    click("PlayButton");
    EXPECT_TRUE(active("SpinnerPanel")) << "the turning wheel cannot be left";
    step(4, 0.02f);
    ASSERT_EQ(get("Spinner.spinStart"), "false");

    // Compares the loop with v * v / (2 * 60). From 500 the formula gives 2083.3 degrees and the
    // steps about 2088.3, because each step turns at the speed it had before slowing; the
    // tolerance of 10 covers that.
    EXPECT_NEAR(turned, start * start / 120.0f, 10.0f);
    const float rest = spinner().rotationZ;
    // Adding 540 before the modulo moves a difference of 0 to 180, so angles just either side of 0
    // and 360 count as close together.
    EXPECT_NEAR(std::fmod(rest - std::fmod(turned, 360.0f) + 540.0f, 360.0f), 180.0f, 0.1f);
    EXPECT_EQ(get("$Spin.interactable"), "true");
    EXPECT_EQ(get("$PlayButton.interactable"), "true");
    EXPECT_EQ(storedInt(keys::Spinstatus), 0) << "the idle timer started counting";
    const int sector = menu::wheelSector(rest);
    // Coin prizes indexed by sector; sectors 2, 4, 6 and 8 pay no coins.
    const int coins[] = {0, 200, 0, 400, 0, 1000, 0, 2000, 0};
    EXPECT_EQ(storedInt(keys::coins), 1000 + coins[sector]) << "stopped at " << rest;

    // The next spin starts where this one stopped.
    click("Spin");
    // Each step takes 1.2 off the speed, so a start of 500 needs 417 steps, plus two to spare.
    step(static_cast<int>(std::ceil(spinner().value / 60.0f / 0.02f)) + 2, 0.02f);
    ASSERT_EQ(get("Spinner.spinStart"), "false");
    EXPECT_EQ(storedInt(keys::spin), 0);
}

TEST_F(WheelTest, OpeningThePanelShowsTheBalancesOfThatMoment) {
    openMenuWith([](ProfileStore& s) { s.setInt(keys::coins, 1234); });
    click("SpinnerButton");
    EXPECT_EQ(get("$WheelCoinText.text"), "1234");
    EXPECT_EQ(get("$WheelDiamondText.text"), "10");
    click("PlayButton");
    // This purchase takes 1234 - 484 = 750 coins while the panel is closed, so the old text would
    // be stale unless reopening refreshes it.
    runOk("click $PurchaseButtonSpeed");
    click("SpinnerButton");
    EXPECT_EQ(get("$WheelCoinText.text"), "484");
}

TEST_F(WheelTest, WithNoSpinsLeftTheWheelStaysStill) {
    openReturningMenu();
    click("SpinnerButton");
    click("Spin");
    EXPECT_EQ(message(), "No more Spin are left.");
    EXPECT_EQ(get("Spinner.spinStart"), "false");
    EXPECT_EQ(get("$Spin.interactable"), "true");
    EXPECT_EQ(storedInt(keys::spin), 0);
}

TEST_F(WheelTest, ASpinPackCostsTwoDiamondsForThreeSpins) {
    // Exactly the price of one pack, so the second purchase below finds a balance of 0 and must
    // leave diamonds and spins untouched.
    openMenuWith([](ProfileStore& s) { s.setInt(keys::diamond, 2); });
    click("SpinnerButton");
    click("PurchaseSpin");
    EXPECT_EQ(storedInt(keys::diamond), 0);
    EXPECT_EQ(storedInt(keys::spin), 3);
    EXPECT_EQ(get("$SpinsLeft.text"), "3");
    EXPECT_EQ(get("$DiamondText.text"), "0");
    EXPECT_EQ(get("$SpinnerButton.Animator.param.spin"), "true");

    click("PurchaseSpin");
    EXPECT_EQ(message(), "Not Enough Diamond!");
    EXPECT_TRUE(active("DiamondPage"));
    EXPECT_EQ(storedInt(keys::spin), 3);
    EXPECT_EQ(storedInt(keys::diamond), 0);
}

TEST_F(WheelTest, WinningASpinShowsItAtOnce) {
    openReturningMenu();
    click("SpinnerButton");
    ASSERT_EQ(get("$SpinnerButton.Animator.param.spin"), "false");
    // 135 degrees lies in sector 4, whose prize is one spin. The texts and the button's animation
    // must follow without the panel being reopened.
    stopAt(135.0f);
    EXPECT_EQ(storedInt(keys::spin), 1);
    EXPECT_EQ(get("$SpinsLeft.text"), "1");
    EXPECT_EQ(get("MenuManager.spinCount"), "1");
    EXPECT_EQ(get("$SpinnerButton.Animator.param.spin"), "true");
}

}  // namespace
}  // namespace varno::test
