/*
 * Follows the menu from a fresh install to later visits: which starting values are stored, what
 * the timers do in the first frame, and how stored values are shown when the menu opens again. The
 * wheel button's animation is checked against the number of spins, whichever way that number
 * changes. The last test fills the Profile with extreme values and clicks through the menu.
 */
#include <string>

#include "menu/MenuFixture.h"

namespace varno::test {
namespace {

class MenuFirstVisitTest : public MenuFixture {};

TEST_F(MenuFirstVisitTest, FreshInstallShowsTheStartingGarageAndFillsTheTimersOnTheFirstFrame) {
    openMenu();
    EXPECT_EQ(get("$CoinText.text"), "1000");
    EXPECT_EQ(get("$DiamondText.text"), "10");
    EXPECT_EQ(get("$CarName.text"), "DODGE");
    EXPECT_TRUE(active("DodgeModel"));
    for (const char* other :
         {"MustangModel", "CamaroModel", "LambModel", "BuggatiModel", "MonsterModel"})
        EXPECT_FALSE(active(other)) << other;
    EXPECT_EQ(get("$PlayButton.interactable"), "true");
    EXPECT_FALSE(active("CarpurchaseButton"));
    // The order is that of the upgrades: index 0 is acceleration and index 1 speed, the one stat
    // that starts at 0.1.
    EXPECT_EQ(get("MenuManager.slider[0].value"), "0.2");
    EXPECT_EQ(get("MenuManager.slider[1].value"), "0.1");
    EXPECT_EQ(get("MenuManager.slider[2].value"), "0.2");
    EXPECT_EQ(get("MenuManager.slider[3].value"), "0.2");
    // The refill and free-spin times 0 lie in the past.
    EXPECT_EQ(get("$PetrolTimeText.text"), "FULL");
    // Status 1 means the refill timer is stopped. The first frame finds the refill time passed,
    // fills the tank and stops the timer.
    EXPECT_EQ(storedFloat(keys::petrol), 1.0f);
    EXPECT_EQ(storedInt(keys::Petrolstatus), 1);
    EXPECT_EQ(get("$PetrolSlider.value"), "1");
    EXPECT_EQ(storedInt(keys::spin), 1);
    EXPECT_EQ(get("$SpinTimeText.text"), "WIN");
    EXPECT_EQ(storedInt(keys::Spinstatus), 1);
    EXPECT_EQ(storedInt(keys::MissionCount), 1);
    EXPECT_EQ(storedInt(keys::cars), 0) << "the chosen car is stored only when a drive starts";
    EXPECT_EQ(get("$MissionText.text"), "Pass 1 checkpoints");
    EXPECT_EQ(get("@quality.level"), "4");
    EXPECT_EQ(get("@time.scale"), "1");
}

// The set-up reads no spin; the timer grants the first one in the same frame, and the wheel
// button follows it at once.
TEST_F(MenuFirstVisitTest, TheWheelButtonAnimatesOnceTheFreeSpinIsGranted) {
    run("profile clear\nscene 0\nstep\nexpect @profile.spin 1\n"
        "expect MenuManager.spinCount 1\nexpect $SpinnerButton.Animator.param.spin true");
    EXPECT_EQ(lastResult, 0) << err.str();
    // On this second visit the spin is already stored and its timer idle, so the animation has to
    // come from the stored count and not from a new grant.
    openMenu();
    EXPECT_EQ(get("$SpinnerButton.Animator.param.spin"), "true");
}

// Whatever changes the spins available, the wheel button's animation follows at once.
TEST_F(MenuFirstVisitTest, TheWheelButtonFollowsTheSpinsWheneverTheyChange) {
    // The first row restarts the free-spin timer (Spinstatus 0) to end five seconds ahead, sees no
    // animation, then moves the clock ten seconds on. That time stays on the shared engine's
    // clock, but the later rows keep the timer idle and do not depend on it. The angle 135 wins a
    // spin.
    struct Case {
        const char* change;
        int spinsBefore;
        std::string play;
        bool animates;
    } const cases[] = {
        {"the free-spin time passes in the menu", 0,
         "profile set SpinTime int " + std::to_string(kNow + 5) +
             "\nprofile set Spinstatus int 0\nscene 0\nstep\n"
             "expect $SpinnerButton.Animator.param.spin false\nclock add 10\nstep",
         true},
        {"the last spin is used", 1, "click $SpinnerButton\nclick $Spin", false},
        {"a spin pack", 0, "click $SpinnerButton\nclick $PurchaseSpin", true},
        {"a spin won", 0,
         "click $SpinnerButton\nset Spinner.rotationZ 135\ncall Spinner.checkWinner", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        openMenuWith([&c](ProfileStore& s) { s.setInt(keys::spin, c.spinsBefore); });
        run(c.play);
        ASSERT_EQ(lastResult, 0) << err.str();
        EXPECT_EQ(get("$SpinnerButton.Animator.param.spin"), c.animates ? "true" : "false");
    }
}

TEST_F(MenuFirstVisitTest, AReturningPlayerKeepsEverythingStored) {
    openMenu();
    ProfileStore& s = engine->store();
    s.setInt(keys::coins, 5);
    // Zero is a real balance: it must not be taken for a missing value and replaced by the
    // starting 10.
    s.setInt(keys::diamond, 0);
    s.setFloat("DodgeSpeed", 0.5f);
    s.setInt(keys::MissionCount, 7);
    // openMenu leaves the store alone, unlike openMenuWith, so the second visit meets exactly the
    // values written above.
    openMenu();
    EXPECT_EQ(storedInt(keys::coins), 5);
    EXPECT_EQ(storedInt(keys::diamond), 0);
    EXPECT_EQ(storedFloat("DodgeSpeed"), 0.5f);
    EXPECT_EQ(storedInt(keys::MissionCount), 7);
    EXPECT_EQ(get("$CoinText.text"), "5");
}

TEST_F(MenuFirstVisitTest, TheCarChosenLastIsShown) {
    openMenuWith([](ProfileStore& s) {
        // Index 2 is the Camaro. It is marked as purchased too, as a car last driven would be.
        s.setInt(keys::cars, 2);
        s.setInt("CamaroPurchased", 1);
    });
    EXPECT_EQ(get("$CarName.text"), "CAMARO");
    EXPECT_TRUE(active("CamaroModel"));
    EXPECT_FALSE(active("DodgeModel"));
    EXPECT_EQ(get("MenuManager.n"), "2");
    EXPECT_EQ(get("MenuManager.CarSelected"), "2");
}

// Stored values from a damaged Profile: nothing may crash or index out of range.
TEST_F(MenuFirstVisitTest, OutOfRangeStoredValuesAreHarmless) {
    // The cars have indices 0 to 4, so 5 is the first one past the end, and the largest int would
    // overflow if one were added to it.
    for (int car : {9, -3, 5, 2147483647}) {
        openMenuWith([car](ProfileStore& s) {
            s.setInt(keys::cars, car);
            s.setInt(keys::coins, -500);
            // The smallest int is written as a subtraction because 2147483648 does not fit an int
            // literal.
            s.setInt(keys::diamond, -2147483647 - 1);
            s.setInt(keys::spin, -4);
            // With both statuses 0 the timers run: the refill time is as far in the past as an int
            // allows, the free spin as far ahead, so differences from the present time exceed the
            // int range.
            s.setInt(keys::PetrolTime, -2147483647 - 1);
            s.setInt(keys::Petrolstatus, 0);
            s.setInt(keys::SpinTime, 2147483647);
            s.setInt(keys::Spinstatus, 0);
        });
        step(3, kMenuFrame);
        EXPECT_EQ(get("$CoinText.text"), "-500") << "cars " << car;
        for (const char* model :
             {"DodgeModel", "MustangModel", "CamaroModel", "LambModel", "BuggatiModel"})
            EXPECT_FALSE(active(model)) << model << " with cars " << car;
        // With negative balances none of these clicks may buy anything, yet each line must still
        // succeed. The arrows also start from an index that belongs to no car.
        runOk(
            "click $nextCar\nclick $previousCar\nclick $previousCar\nclick $PurchaseButtonAcc\n"
            "click $CarpurchaseButton\nclick $Diamond_20\nclick $fullTank\nclick $CoinButton5");
        runOk("click $SpinnerButton\nclick $Spin\nclick $PurchaseSpin\nclick $PlayButton");
        EXPECT_EQ(storedInt(keys::coins), -500) << "cars " << car;
        // A negative count must not be spun down further, and the spin pack is out of reach with
        // these diamonds.
        EXPECT_EQ(storedInt(keys::spin), -4) << "cars " << car;
    }
}

}  // namespace
}  // namespace varno::test
