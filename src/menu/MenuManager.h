#pragma once
// The menu's central behaviour: its set-up (first-visit initialisation, the car shown last), the
// play button with its four meanings (close the wheel panel, leave the power showcase, or start
// a drive against petrol), sound, quit, share, the service screens, the menu's rewarded videos
// and the mission skip; the garage of five cars with stat bars, upgrades and purchases; the
// power-vehicle showcase; and the wheel button.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/Widgets.h"

namespace varno {

class DataManager;
class ShopingCArt;

class MenuManager : public Behaviour {
    VARNO_CLASS(MenuManager)
public:
    static constexpr int kStats = 4;  // slider order: 0 Acc, 1 Speed, 2 Resist, 3 Turbo
    static constexpr float kDriveCost = 0.2f;
    static constexpr float kUpgradeStep = 0.1f;

    std::array<GameObject*, 5> cars{};       // garage models by car index; one is active
    std::array<GameObject*, 4> carsPower{};  // power-vehicle models by index
    int n = 0;                               // car shown; stored as "cars" when a drive begins
    int m = 0;                               // power vehicle shown
    std::array<Slider*, kStats> slider{};
    std::array<Slider*, kStats> sliderMax{};
    std::array<float, kStats> DodgeMax{};
    std::array<float, kStats> MustangMax{};
    std::array<float, kStats> CamaroMax{};
    std::array<float, kStats> LambMax{};
    std::array<float, kStats> BuggatiMax{};
    std::array<GameObject*, kStats> PurchaseButtons{};
    std::array<Label*, kStats> purchaseAmount{};
    Label* purchaseDurationAmount = nullptr;  // read by the duration purchase
    float pAmount = 0.0f;                     // level x 10 of the last price computed
    Label* coinText = nullptr;
    Label* diamondText = nullptr;
    int CarSelected = 0;       // kept equal to n
    int CarSelectedpower = 0;  // kept equal to m
    Label* CarName = nullptr;
    bool powershowcase = false;
    Slider* timePowerSlider = nullptr;
    GameObject* purchasePowerButton = nullptr;
    std::vector<GameObject*> normalshow;   // car mode only
    std::vector<GameObject*> powershow;    // power showcase only
    Label* purchaseAmountpower = nullptr;  // written by the power check
    Label* PowerCarName = nullptr;
    Button* playButton = nullptr;      // the back button while the wheel or the showcase is open
    std::array<Sprite, 2> BPbutton{};  // 0 play, 1 back
    GameObject* spinnerObject = nullptr;
    bool spinnerstatus = false;
    Slider* PetrolSlider = nullptr;
    DataManager* data = nullptr;
    GameObject* purchaseButton = nullptr;  // buy button of a car or power vehicle not owned
    Label* PurchasePrice = nullptr;
    std::array<int, 5> CarPrice{};
    std::array<int, 4> PowerCarPrice{};
    Animator* SpinAinm = nullptr;
    int spinCount = 0;  // copy of "spin" for the wheel button animation
    ShopingCArt* shop = nullptr;
    GameObject* loading = nullptr;   // carries LoadingPageMenu; inactive until a drive begins
    std::array<Sprite, 2> soundS{};  // 0 sound on, 1 sound off
    Button* soundB = nullptr;
    std::array<Button*, kStats> purchaseExtra{};  // interactable only for an owned car
    Button* purchaseDUExtra = nullptr;            // interactable only for an owned vehicle
    std::string subject = "VARNO";
    std::string body = "Hey! Check out this awesome car game: ";

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Scene flow, settings and rewards.
    void PlayButton();
    void Sound();
    void soundCheck();
    void coinsCHeck();
    void showBalances();  // the coin and diamond labels of the menu's top bar
    void Quit();
    void Share();
    void ShowLeadeboard();
    void ShowAcheivement();
    void SkipButton();
    void RewardFromVideo(int index);

    // Garage.
    void CarProfileSetup(int cp);
    void CheckPurchaseButton();
    void FixPurchaseAmount(Label* pText, float amount);
    void nextCar();
    void previousCar();
    void PurchaseButtonAcc();
    void PurchaseButtonSpeed();
    void PurchaseButtonResist();
    void PurchaseButtonTurbo();
    void CarpurchaseButton();

    // Power-vehicle showcase.
    void PowerButton();
    void CarPowerProfileSetup(int cpc);
    void CheckPowerPurchaseButton();
    void nextCarpower();
    void previousCarpower();
    void PurchaseButtonDuration();

    // Wheel button.
    void SpinnerButton();
    void SpinMoveMent();

private:
    void tellIfUnsaved();
    void skipMission();
    void closeWheel();
    // The play button looks like play in the car showcase and like back while the wheel or the
    // power showcase is open; keys treat it as confirm or as the panel's close accordingly.
    enum PlayLook { kPlayLook = 0, kBackLook = 1 };
    void showPlayButtonAs(PlayLook look);
    void leavePowerShowcase(bool touchLastElements);
    void startDrive();
    void showOnly(int car);
    void showOnlyPower(int vehicle);
    void upgradeStat(int stat);
    void buyCar();
    void buyPowerVehicle();
    std::optional<int> affordablePrice(const Label* priceLabel, bool lowBalanceMessage);
    void charge(int price);
};

}  // namespace varno
