#pragma once
// The menu's shop: petrol for diamonds or a rewarded video, coins for diamonds or a rewarded
// video, and diamond packs granted while the coin balance reaches a threshold (the coins are not
// spent). It also owns the menu's message panel, which every menu behaviour uses.
#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Widgets.h"

namespace varno {

class DataManager;

class ShopingCArt : public Behaviour {
    VARNO_CLASS(ShopingCArt)
public:
    static constexpr int kFullTankDiamonds = 3;
    static constexpr float kMessageSeconds = 2.0f;  // game time

    // 0 shop root, 1 petrol page, 2 diamond page, 3 coins page, 4 shop frame.
    std::array<GameObject*, 5> shop{};
    DataManager* data = nullptr;
    Label* coinText = nullptr;
    Label* DaimondTExt = nullptr;
    Label* MsgText = nullptr;
    std::array<int, 6> priceList{};  // minimum coin balance of each diamond pack
    GameObject* MsgPanel = nullptr;

    void SetData();
    void PetrolTankButton();
    void DaimondButton();
    void coinsButton();
    void BackButton();
    void fullTank();
    void videoAdForPetrol();
    void CoinButtonVideoAD();
    void CoinButton1();
    void CoinButton2();
    void CoinButton3();
    void CoinButton4();
    void CoinButton5();
    void Diamond_20();
    void Diamond_130();
    void Diamond_250();
    void Diamond_500();
    void Diamond_1000();
    void Diamond_1800();
    void OnSccuessBuyDiamond(int amt);
    void ShowMsg(std::string mm);
    void CLoseMsg();

private:
    void openPage(std::size_t page);
    void coinPack(int diamonds, int coins);
    void diamondPack(std::size_t threshold, int diamonds);
    void rewardedVideo(int index);
};

}  // namespace varno
