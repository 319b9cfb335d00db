#include "menu/ShopingCArt.h"

#include "menu/DataManager.h"
#include "menu/MenuManager.h"
#include "menu/MenuText.h"
#include "platform/SceneRefs.h"
#include "menu/Saturated.h"
#include "platform/Engine.h"
#include "profile/ProfileKeys.h"
#include "services/AdsManager.h"

namespace varno {
namespace {

constexpr std::size_t kRoot = 0;
constexpr std::size_t kPetrolPage = 1;
constexpr std::size_t kDiamondPage = 2;
constexpr std::size_t kCoinsPage = 3;
constexpr std::size_t kFrame = 4;

// Rewarded videos offered here; the menu grants their rewards.
constexpr int kPetrolVideo = 4;
constexpr int kCoinsVideo = 5;

}  // namespace

void ShopingCArt::reflect(ClassBuilder<ShopingCArt>& c) {
    VARNO_FIELDS(c, shop, data, coinText, DaimondTExt, MsgText, priceList, MsgPanel);
    VARNO_OPS(c, SetData, PetrolTankButton, DaimondButton, coinsButton, BackButton, fullTank,
              videoAdForPetrol, CoinButtonVideoAD, CoinButton1, CoinButton2, CoinButton3,
              CoinButton4, CoinButton5, Diamond_20, Diamond_130, Diamond_250, Diamond_500,
              Diamond_1000, Diamond_1800, OnSccuessBuyDiamond, ShowMsg, CLoseMsg);
}
VARNO_REGISTER(ShopingCArt)

// The menu's top bar shows the same balances, so it is refreshed with the shop's.
void ShopingCArt::SetData() {
    refs::setText(coinText, menu::decimal(engine().store().getInt(keys::coins)));
    refs::setText(DaimondTExt, menu::decimal(engine().store().getInt(keys::diamond)));
    if (MenuManager* menu = engine().findObjectOfType<MenuManager>()) menu->showBalances();
}

// --- pages ------------------------------------------------------------------------------

// A page opens over whatever page was open before; only the back button closes them. Whoever
// opens it (a button, a short balance in the garage or on the wheel), it shows the balances.
void ShopingCArt::openPage(std::size_t page) {
    refs::setActive(shop[kRoot], true);
    refs::setActive(shop[page], true);
    refs::setActive(shop[kFrame], true);
    SetData();
}

void ShopingCArt::PetrolTankButton() {
    openPage(kPetrolPage);
}
void ShopingCArt::DaimondButton() {
    openPage(kDiamondPage);
}
void ShopingCArt::coinsButton() {
    openPage(kCoinsPage);
}

void ShopingCArt::BackButton() {
    for (GameObject* object : shop)
        refs::setActive(object, false);
}

// --- petrol -----------------------------------------------------------------------------

// A tank at or above full (a prize can take it past 1.0) is neither lowered nor charged for,
// whatever the balance.
void ShopingCArt::fullTank() {
    ProfileStore& store = engine().store();
    if (store.getFloat(keys::petrol) >= 1.0f) {
        ShowMsg("Tank is full");
        SetData();
        return;
    }
    if (store.getInt(keys::diamond) < kFullTankDiamonds) {
        ShowMsg("Low Balance");
        return;
    }
    store.setFloat(keys::petrol, 1.0f);
    store.setInt(keys::diamond,
                 menu::addSaturated(store.getInt(keys::diamond), -kFullTankDiamonds));
    if (data) data->petrolSetfromPurchase();
    SetData();
}

void ShopingCArt::rewardedVideo(int index) {
    AdsManager* ads = AdsManager::Instance();
    if (ads && ads->IsRewardedAdLoaded())
        ads->ShowRewardedAd(index);
    else
        ShowMsg("No Ads are available.");
}

void ShopingCArt::videoAdForPetrol() {
    rewardedVideo(kPetrolVideo);
}

// --- coins and diamonds -----------------------------------------------------------------

void ShopingCArt::coinPack(int diamonds, int coins) {
    ProfileStore& store = engine().store();
    if (store.getInt(keys::diamond) < diamonds) return;
    store.setInt(keys::coins, menu::addSaturated(store.getInt(keys::coins), coins));
    store.setInt(keys::diamond, menu::addSaturated(store.getInt(keys::diamond), -diamonds));
    SetData();
}

void ShopingCArt::CoinButton1() {
    coinPack(100, 50000);
}
void ShopingCArt::CoinButton2() {
    coinPack(80, 40000);
}
void ShopingCArt::CoinButton3() {
    coinPack(60, 30000);
}
void ShopingCArt::CoinButton4() {
    coinPack(40, 20000);
}
void ShopingCArt::CoinButton5() {
    coinPack(20, 10000);
}

void ShopingCArt::CoinButtonVideoAD() {
    rewardedVideo(kCoinsVideo);
}

// The threshold is a minimum balance: the coins stay where they are.
void ShopingCArt::diamondPack(std::size_t threshold, int diamonds) {
    if (engine().store().getInt(keys::coins) < priceList[threshold]) {
        ShowMsg("Low Balance");
        return;
    }
    OnSccuessBuyDiamond(diamonds);
}

void ShopingCArt::Diamond_20() {
    diamondPack(0, 20);
}
void ShopingCArt::Diamond_130() {
    diamondPack(1, 130);
}
void ShopingCArt::Diamond_250() {
    diamondPack(2, 250);
}
void ShopingCArt::Diamond_500() {
    diamondPack(3, 500);
}
void ShopingCArt::Diamond_1000() {
    diamondPack(4, 1000);
}
void ShopingCArt::Diamond_1800() {
    diamondPack(5, 1800);
}

void ShopingCArt::OnSccuessBuyDiamond(int amt) {
    ProfileStore& store = engine().store();
    store.setInt(keys::diamond, menu::addSaturated(store.getInt(keys::diamond), amt));
    SetData();
}

// --- message panel ----------------------------------------------------------------------

// Each message schedules its own closing, so an earlier message's timer closes a later one.
void ShopingCArt::ShowMsg(std::string mm) {
    refs::setText(MsgText, mm);
    refs::setActive(MsgPanel, true);
    invoke("CLoseMsg", kMessageSeconds);
}

void ShopingCArt::CLoseMsg() {
    refs::setActive(MsgPanel, false);
}

}  // namespace varno
