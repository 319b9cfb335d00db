/*
 * Checks that the coin and diamond labels of the menu, its shop pages and the wheel agree with the
 * player's balance after it is spent, added to or found too low. A table gives the starting
 * balance, the console lines to play and the console lines that must then hold. One loop opens a
 * new menu per row and runs both scripts.
 */
#include <string>

#include "menu/MenuFixture.h"

namespace varno::test {
namespace {

class BalanceLabelsTest : public MenuFixture {};

// Every path that changes a balance or opens a page that shows one, played through the console
// from a returning player's menu (1000 coins and 10 diamonds unless the case sets them).
TEST_F(BalanceLabelsTest, EveryLabelShowsTheBalanceThePlayerHas) {
    // The expected numbers contain the price or prize of the route: a spin pack takes 10 diamonds
    // to 8, a full tank takes 10 to 7, and the coin pack turns 20 diamonds into 10000 coins (1000
    // to 11000). For wheel prizes the script sets the angle and calls checkWinner itself, so the
    // angle decides the prize: 0 adds 200 coins, 225 adds one diamond.
    struct Case {
        const char* path;
        int coins, diamonds;  // before
        const char* play;
        const char* expect;  // console expectations
    } const cases[] = {
        {"the garage short of coins opens the coins page", 10, 10, "click $PurchaseButtonSpeed",
         "expect $CoinsPage.activeInHierarchy true\nexpect $ShopCoinText.text 10\n"
         "expect $ShopDiamondText.text 10"},
        {"a tank too low to drive opens the petrol page", 1000, 10,
         "profile set petrol float 0\nclick $PlayButton",
         "expect $PetrolPage.activeInHierarchy true\nexpect $ShopCoinText.text 1000\n"
         "expect $ShopDiamondText.text 10"},
        {"the wheel short of diamonds opens the diamond page", 1000, 1,
         "click $SpinnerButton\nclick $PurchaseSpin",
         "expect $DiamondPage.activeInHierarchy true\nexpect $ShopCoinText.text 1000\n"
         "expect $ShopDiamondText.text 1"},
        {"a coins video pays on the coins page", 1000, 10,
         "click $coinsButton\nclick $CoinButtonVideoAD\nads finish\nstep",
         "expect $ShopCoinText.text 1300\nexpect $CoinText.text 1300"},
        {"a spin pack", 1000, 10, "click $SpinnerButton\nclick $PurchaseSpin",
         "expect $WheelDiamondText.text 8\nexpect $DiamondText.text 8\n"
         "expect $WheelCoinText.text 1000"},
        {"a coin prize of the wheel", 1000, 10,
         "click $SpinnerButton\nset Spinner.rotationZ 0\ncall Spinner.checkWinner",
         "expect $WheelCoinText.text 1200\nexpect $CoinText.text 1200"},
        {"a diamond prize of the wheel", 1000, 10,
         "click $SpinnerButton\nset Spinner.rotationZ 225\ncall Spinner.checkWinner",
         "expect $WheelDiamondText.text 11\nexpect $DiamondText.text 11"},
        {"a diamond pack", 100000, 10, "click $DaimondButton\nclick $Diamond_20",
         "expect $ShopDiamondText.text 30\nexpect $DiamondText.text 30\n"
         "expect $CoinText.text 100000"},
        {"a coin pack", 1000, 20, "click $coinsButton\nclick $CoinButton5",
         "expect $ShopCoinText.text 11000\nexpect $CoinText.text 11000\n"
         "expect $DiamondText.text 0"},
        {"a full tank", 1000, 10,
         "profile set petrol float 0.4\nprofile set Petrolstatus int 0\n"
         "click $PetrolTankButton\nclick $fullTank",
         "expect $ShopDiamondText.text 7\nexpect $DiamondText.text 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The store is cleared before this lambda runs, so no balance carries over from the
        // previous row.
        openMenuWith([&c](ProfileStore& s) {
            s.setInt(keys::coins, c.coins);
            s.setInt(keys::diamond, c.diamonds);
        });
        runOk(c.play);
        runOk(c.expect);
    }
}

}  // namespace
}  // namespace varno::test
