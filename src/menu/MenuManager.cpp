/*
 * Ties the menu's buttons to the stored profile. Balances, levels and ownership live in the store;
 * after a change a set-up method reads them back into the widgets, and the check methods then
 * derive upgrade prices from the sliders. Purchases run the other way: the price is parsed from a
 * label, compared with the coins, charged, and the screen is set up again. The flags powershowcase
 * and spinnerstatus decide what the shared play button does, and powershowcase also what the
 * shared buy button sells.
 */
#include "menu/MenuManager.h"

#include "menu/AndroidShare.h"
#include "menu/DataManager.h"
#include "menu/MenuText.h"
#include "platform/SceneRefs.h"
#include "menu/Saturated.h"
#include "menu/ShopingCArt.h"
#include "menu/UpgradePrices.h"
#include "missions/MissionScript.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "profile/FirstVisit.h"
#include "profile/ProfileKeys.h"
#include "services/AdsManager.h"
#include "services/MultiplayerManager.h"

namespace varno {
namespace {

constexpr int kQualityLevel = 4;
constexpr float kFullTank = 1.0f;
// Equal to kDriveCost, so one petrol video pays for one drive.
constexpr float kPetrolReward = 0.2f;
constexpr int kCoinReward = 300;
constexpr int kRefillDelaySeconds = 180;  // each drive moves the refill time this much later
constexpr float kMenuVolume = 0.5f;       // the drive lowers it to 0.2

// SkipButton hands its value to the ad call, and RewardFromVideo switches on the index the reward
// event delivers, so both sides must keep the same numbers.
enum RewardIndex { kSkipMission = 3, kPetrolVideo = 4, kCoinsVideo = 5 };

// The maxima are a pointer to a member, so the table can be constant while the numbers come from
// each MenuManager's own fields.
struct CarInfo {
    const char* name;
    std::array<float, MenuManager::kStats> MenuManager::*maxima;
};

// Position is the car index used by the store keys, the model list and CarPrice, so the rows can't
// be reordered alone.
constexpr std::array<CarInfo, keys::carCount> kCars = {{
    {"DODGE", &MenuManager::DodgeMax},
    {"MUSTANG", &MenuManager::MustangMax},
    {"CAMARO", &MenuManager::CamaroMax},
    {"LAMBORGHINI", &MenuManager::LambMax},
    {"BUGATTI", &MenuManager::BuggatiMax},
}};

constexpr std::array<const char*, keys::powerVehicleCount> kPowerNames = {
    "INDIAN MONSTER", "BLOOD WARRIOR", "ZOMBIE KILLER", "JUGGERNAUT"};

// Guards array access: an index can come straight from the store or from a caller outside this
// class.
bool isCar(int index) {
    return index >= 0 && index < keys::carCount;
}
bool isPowerVehicle(int index) {
    return index >= 0 && index < keys::powerVehicleCount;
}

// A plain cast, so the key enumerators for the stats must have the values 0 to 3 in slider order.
keys::CarKey statKey(int stat) {
    return static_cast<keys::CarKey>(stat);
}

// Every element but the last, when `allButLast`; otherwise every element.
void setAll(const std::vector<GameObject*>& objects, bool active, bool allButLast) {
    // The empty test matters because the size is unsigned: 0 - 1 would wrap to a huge count. A
    // list of three gives 2, so elements 0 and 1 are switched.
    const std::size_t count = allButLast && !objects.empty() ? objects.size() - 1 : objects.size();
    for (std::size_t i = 0; i < count; ++i)
        refs::setActive(objects[i], active);
}

}  // namespace

namespace {
// Kept outside the object so that a new MenuManager, made when the menu scene loads again, does
// not repeat the message.
bool g_toldUnsaved = false;  // once a run of the game
constexpr const char* kUnsavedMessage = "Progress cannot be saved";
}  // namespace

void MenuManager::reflect(ClassBuilder<MenuManager>& c) {
    VARNO_FIELDS(c, cars, carsPower, n, m, slider, sliderMax, DodgeMax, MustangMax, CamaroMax,
                 LambMax, BuggatiMax, PurchaseButtons, purchaseAmount, purchaseDurationAmount,
                 pAmount, coinText, diamondText, CarSelected, CarSelectedpower, CarName,
                 powershowcase, timePowerSlider, purchasePowerButton, normalshow, powershow,
                 purchaseAmountpower, PowerCarName, playButton, BPbutton, spinnerObject,
                 spinnerstatus, PetrolSlider, data, purchaseButton, PurchasePrice, CarPrice,
                 PowerCarPrice, SpinAinm, spinCount, shop, loading, soundS, soundB, purchaseExtra,
                 purchaseDUExtra, subject, body);
    VARNO_OPS(c, PlayButton, Sound, soundCheck, coinsCHeck, Quit, Share, ShowLeadeboard,
              ShowAcheivement, SkipButton, RewardFromVideo, CarProfileSetup, CheckPurchaseButton,
              nextCar, previousCar, PurchaseButtonAcc, PurchaseButtonSpeed, PurchaseButtonResist,
              PurchaseButtonTurbo, CarpurchaseButton, PowerButton, CarPowerProfileSetup,
              CheckPowerPurchaseButton, nextCarpower, previousCarpower, PurchaseButtonDuration,
              SpinnerButton, SpinMoveMent);
    c.resetStatics([] { g_toldUnsaved = false; });
}
VARNO_REGISTER(MenuManager)

// --- life cycle -------------------------------------------------------------------------

void MenuManager::awake() {
    // The time scale belongs to the engine, not the scene, so a value set elsewhere would
    // otherwise still apply here.
    engine().time().timeScale = 1.0f;
    if (MultiplayerManager* services = MultiplayerManager::Instance())
        if (auto* source = services->gameObject().getComponent<AudioSource>())
            source->volume = kMenuVolume;
}

void MenuManager::start() {
    ProfileStore& store = engine().store();
    // The listener captures this, so onDestroy() must remove it under the same owner before the
    // object goes away.
    AdsManager::OnRewardUserUpdate.add(this, [this](int index) { RewardFromVideo(index); });
    CarSelectedpower = 0;
    // The model of the car chosen last; every model starts hidden in the scene.
    refs::setActive(refs::at(cars, store.getInt(keys::cars)), true);
    engine().qualityLevel = kQualityLevel;
    // Must come before CarProfileSetup(), which reads the levels and ownership these defaults fill
    // in.
    if (needsFirstVisit(store)) writeFirstVisitDefaults(store);
    CarProfileSetup(store.getInt(keys::cars));
    // n and CarSelected are set together here and in the next and previous steps; the drive stores
    // n, while purchases use CarSelected.
    CarSelected = n = store.getInt(keys::cars);
    showBalances();
    refs::setValue(PetrolSlider, store.getFloat(keys::petrol));
    // Copied before SpinMoveMent(), which looks at the copy and not at the store.
    spinCount = store.getInt(keys::spin);
    SpinMoveMent();
    soundCheck();
    tellIfUnsaved();
}

// A profile that cannot be written (a read-only or full disk) keeps the game playing from memory
// and keeps trying; the player hears of it once.
void MenuManager::tellIfUnsaved() {
    // The flag is set only after these tests, so without a shop to show the message it is not used
    // up and a later start() tries again.
    if (g_toldUnsaved || engine().store().writable() || !shop) return;
    g_toldUnsaved = true;
    shop->ShowMsg(kUnsavedMessage);
}

void MenuManager::onDestroy() {
    AdsManager::OnRewardUserUpdate.remove(this);
}

// --- play button ------------------------------------------------------------------------

void MenuManager::PlayButton() {
    // The case with both panels open is tested first, since each of the single tests would match
    // it too and leave the other panel open.
    if (spinnerstatus && powershowcase) {
        leavePowerShowcase(false);
        closeWheel();
    } else if (spinnerstatus) {
        closeWheel();
        // SpinnerButton() unlocked the play button whatever car is shown; this locks it again if
        // the car is not owned.
        CarProfileSetup(CarSelected);
    } else if (powershowcase) {
        leavePowerShowcase(true);
    } else {
        startDrive();
    }
}

void MenuManager::showPlayButtonAs(PlayLook look) {
    // The enum value doubles as the index into BPbutton, so its order must match the sprites'.
    refs::setButtonSprite(playButton, &BPbutton[look]);
    if (playButton)
        playButton->role = look == kPlayLook ? ControlRole::Confirm : ControlRole::Close;
}

// Leaves the button's lock state alone; PlayButton() gets that right through CarProfileSetup(),
// called directly or by leavePowerShowcase().
void MenuManager::closeWheel() {
    spinnerstatus = false;
    refs::setActive(spinnerObject, false);
    showPlayButtonAs(kPlayLook);
}

// Leaving straight from the showcase also switches the last element of each list; leaving it
// from the wheel panel, like entering it, does not.
void MenuManager::leavePowerShowcase(bool touchLastElements) {
    powershowcase = false;
    refs::setActive(refs::at(carsPower, CarSelectedpower), false);
    // setAll() takes the opposite sense, "all but last", hence the negation.
    setAll(powershow, false, !touchLastElements);
    setAll(normalshow, true, !touchLastElements);
    refs::setActive(refs::at(cars, CarSelected), true);
    // The buy button and its price label are shared with the power vehicles, so they must be
    // rewritten for the car, and the play button locked again if it is not owned.
    CarProfileSetup(CarSelected);
    showPlayButtonAs(kPlayLook);
}

void MenuManager::startDrive() {
    ProfileStore& store = engine().store();
    const float petrol = store.getFloat(keys::petrol);
    // Below the cost of one drive nothing is written; the shop's petrol page is opened instead.
    // With 0.5 in the tank the drive goes ahead and leaves 0.3.
    if (petrol < kDriveCost) {
        if (shop) shop->PetrolTankButton();
        return;
    }
    store.setFloat(keys::petrol, petrol - kDriveCost);
    const int now = engine().clock().nowSeconds();
    // From a full tank the refill countdown starts now; otherwise the drive adds to it.
    if (store.getInt(keys::Petrolstatus) != 0) {
        // A nonzero Petrolstatus marks the full tank. Clearing it below makes the next drive take
        // the other branch.
        store.setInt(keys::PetrolTime, menu::addSaturated(now, kRefillDelaySeconds));
        store.setInt(keys::Petrolstatus, 0);
    } else {
        // Builds on the stored time, not on the clock: a drive from full at 1000 stores 1180, and
        // a second one at 1100 stores 1360.
        store.setInt(keys::PetrolTime,
                     menu::addSaturated(store.getInt(keys::PetrolTime), kRefillDelaySeconds));
    }
    if (data) data->resetTimePetrol();
    // Comes last because activating this object starts LoadingPageMenu, which begins the scene
    // load; petrol and refill time are already stored by then.
    refs::setActive(loading, true);
}

// --- settings, sharing, rewards ---------------------------------------------------------

void MenuManager::Sound() {
    ProfileStore& store = engine().store();
    // The stored value is 1 for muted. This holds the state before the press, so the new pause
    // flag is its opposite: pressing while 0 stores 1 and pauses the audio.
    const bool off = store.getInt(keys::Sound) != 0;
    store.setInt(keys::Sound, off ? 0 : 1);
    engine().audio().paused = !off;
    soundCheck();
}

// The pause flag is global, so the setting holds in the gameplay scene too.
void MenuManager::soundCheck() {
    const bool off = engine().store().getInt(keys::Sound) != 0;
    refs::setButtonSprite(soundB, &soundS[off ? 1 : 0]);
    engine().audio().paused = off;
}

// The label is only a copy of the stored balance, so a change of coins has to be followed by this
// call, directly or through a set-up method.
void MenuManager::coinsCHeck() {
    refs::setText(coinText, menu::decimal(engine().store().getInt(keys::coins)));
}

void MenuManager::showBalances() {
    coinsCHeck();
    refs::setText(diamondText, menu::decimal(engine().store().getInt(keys::diamond)));
}

void MenuManager::Quit() {
    engine().quitRequested = true;
}

// Without the Android side the platform's own facility stands in: the clipboard.
void MenuManager::Share() {
    JavaBridge& java = engine().bridge();
    if (!java.available()) {
        engine().clipboard = subject + "\n" + body;
        if (shop) shop->ShowMsg("Copied to clipboard!");
        return;
    }
    // A Java failure ends here as a log warning, so it does not escape from the button's handler;
    // the player gets no message.
    try {
        menu::shareOnAndroid(java, subject, body);
    } catch (const JavaError& e) {
        log::warn(std::string("sharing failed on the Java side: ") + e.what());
    }
}

void MenuManager::ShowLeadeboard() {
    if (MultiplayerManager* services = MultiplayerManager::Instance())
        services->LeaderBoardUIOpen();
}

void MenuManager::ShowAcheivement() {
    if (MultiplayerManager* services = MultiplayerManager::Instance())
        services->AchievementUIOpen();
}

// Only asks for the video. The mission count moves when the reward event reaches RewardFromVideo()
// with the same index.
void MenuManager::SkipButton() {
    AdsManager* ads = AdsManager::Instance();
    if (ads && ads->IsRewardedAdLoaded())
        ads->ShowRewardedAd(kSkipMission);
    else if (shop)
        shop->ShowMsg("No Ads are available.");
}

// A skip earns on the missions screen what a completed mission earns.
void MenuManager::skipMission() {
    ProfileStore& store = engine().store();
    store.setInt(keys::MissionCount, menu::addSaturated(store.getInt(keys::MissionCount), 1));
    store.setInt(keys::NewMission, 1);
    // The lookup needs this exact spelling. If the object or its script is absent, the count and
    // the new-mission mark are still stored.
    if (GameObject* missions = engine().find("MIssionManager"))
        if (auto* script = missions->getComponent<MissionScript>()) script->SetALL();
}

void MenuManager::RewardFromVideo(int index) {
    ProfileStore& store = engine().store();
    switch (index) {
        case kSkipMission:
            skipMission();
            break;
        case kPetrolVideo:
            // A full tank earns nothing.
            if (store.getFloat(keys::petrol) < kFullTank) {
                // Stored first, then announced to the petrol display's owner: 0.5 becomes 0.7
                // before PetrolInc() runs.
                store.setFloat(keys::petrol, store.getFloat(keys::petrol) + kPetrolReward);
                if (data) data->PetrolInc();
            }
            break;
        case kCoinsVideo:
            store.setInt(keys::coins, menu::addSaturated(store.getInt(keys::coins), kCoinReward));
            coinsCHeck();
            if (shop) shop->SetData();
            break;
        default:
            break;  // the gameplay scene's rewards
    }
}

// --- garage -----------------------------------------------------------------------------

void MenuManager::CarProfileSetup(int cp) {
    if (isCar(cp)) {
        ProfileStore& store = engine().store();
        const CarInfo& car = kCars[static_cast<std::size_t>(cp)];
        for (int s = 0; s < kStats; ++s) {
            const auto i = static_cast<std::size_t>(s);
            // Picks the shown car's own array of maxima through the table's member pointer.
            refs::setValue(sliderMax[i], (this->*car.maxima)[i]);
            refs::setValue(slider[i], store.getFloat(keys::carKey(cp, statKey(s))));
        }
        refs::setText(CarName, car.name);
        // The Dodge is owned from the first visit; it never shows a buy state.
        const bool owned = cp == 0 || store.getInt(keys::carKey(cp, keys::CarKey::Purchased)) == 1;
        refs::setActive(purchaseButton, !owned);
        if (!owned)
            refs::setText(PurchasePrice, menu::decimal(CarPrice[static_cast<std::size_t>(cp)]));
        // This lock is what keeps a car not owned out of a drive, since startDrive() does not test
        // ownership.
        refs::setInteractable(playButton, owned);
        for (Button* button : purchaseExtra)
            refs::setInteractable(button, owned);
    }
    // Reads its levels and maxima back from the sliders, so it must follow the loop that sets
    // them.
    CheckPurchaseButton();
    coinsCHeck();
}

// Levels are compared as the bars show them, with one decimal: a stored 0.80000007 is at a
// maximum of 0.8.
void MenuManager::CheckPurchaseButton() {
    for (std::size_t s = 0; s < kStats; ++s) {
        const float level = refs::valueOf(slider[s]);
        if (menu::oneDecimal(refs::valueOf(sliderMax[s])) == menu::oneDecimal(level)) {
            refs::setActive(PurchaseButtons[s], false);
            continue;
        }
        refs::setActive(PurchaseButtons[s], true);
        // The price is asked for the step after the current one: a level of 0.5 against a maximum
        // of 0.8 gives pAmount 5 and a lookup for 6.
        pAmount = level * 10.0f;
        FixPurchaseAmount(purchaseAmount[s], pAmount + 1.0f);
    }
}

// A step outside the price table leaves the label as it was.
void MenuManager::FixPurchaseAmount(Label* pText, float amount) {
    const std::string_view price = menu::upgradePriceForAmount(amount);
    if (!price.empty()) refs::setText(pText, price);
}

// Sets each model on or off rather than only the old and new one, so the result doesn't depend on
// which was visible before.
void MenuManager::showOnly(int car) {
    for (int i = 0; i < keys::carCount; ++i)
        refs::setActive(cars[static_cast<std::size_t>(i)], i == car);
}

void MenuManager::nextCar() {
    // Wraps at the end: from 3 to 4, then from 4 to 0. An index beyond the list also returns to 0.
    n = n > keys::carCount - 2 ? 0 : n + 1;
    CarSelected = n;
    showOnly(n);
    CarProfileSetup(CarSelected);
}

void MenuManager::previousCar() {
    // Wraps the other way, from 0 to 4; a negative index lands on 4 as well.
    n = n <= 0 ? keys::carCount - 1 : n - 1;
    CarSelected = n;
    showOnly(n);
    CarProfileSetup(CarSelected);
}

// Gives the price only if the coins cover it, and takes nothing itself; the caller must charge().
// Exactly enough is enough: 300 coins pay a price of 300. Both an unreadable label and too few
// coins give an empty result, but only too few coins open the shop's coin page.
std::optional<int> MenuManager::affordablePrice(const Label* priceLabel, bool lowBalanceMessage) {
    // The price is the label this menu wrote; anything else buys nothing.
    const std::optional<int> price =
        priceLabel ? menu::parseInteger(priceLabel->text) : std::nullopt;
    if (!price) return std::nullopt;
    if (engine().store().getInt(keys::coins) < *price) {
        if (shop) {
            if (lowBalanceMessage) shop->ShowMsg("Low Balance!");
            shop->coinsButton();
        }
        return std::nullopt;
    }
    return price;
}

void MenuManager::charge(int price) {
    ProfileStore& store = engine().store();
    // Widened before the negation, because the negative of the lowest int does not fit in an int.
    // The balance is not tested here, so affordablePrice() has to come first.
    store.setInt(keys::coins, menu::addSaturated(store.getInt(keys::coins), -std::int64_t{price}));
}

// The button is hidden at the maximum and locked for a car not owned, so no test here.
void MenuManager::upgradeStat(int stat) {
    if (!isCar(CarSelected)) return;
    const std::string_view key = keys::carKey(CarSelected, statKey(stat));
    // Read before CarProfileSetup() below, which rewrites this label with the price of the next
    // step.
    const std::optional<int> price =
        affordablePrice(purchaseAmount[static_cast<std::size_t>(stat)], true);
    if (!price) return;
    charge(*price);
    ProfileStore& store = engine().store();
    // One step at a time: 0.5 becomes 0.6, and the set-up that follows moves the bar, looks up the
    // price for step 7 and shows the reduced coins.
    store.setFloat(key, store.getFloat(key) + kUpgradeStep);
    CarProfileSetup(CarSelected);
}

// The number passed by each of these four is the slider index, which also selects the price label
// and the store key.
void MenuManager::PurchaseButtonAcc() {
    upgradeStat(0);
}
void MenuManager::PurchaseButtonSpeed() {
    upgradeStat(1);
}
void MenuManager::PurchaseButtonResist() {
    upgradeStat(2);
}
void MenuManager::PurchaseButtonTurbo() {
    upgradeStat(3);
}

// One buy button serves both modes, and PurchasePrice holds the price of whichever was set up
// last, so the flag must agree with what is on screen.
void MenuManager::CarpurchaseButton() {
    if (powershowcase)
        buyPowerVehicle();
    else
        buyCar();
}

// Only cars 1..4 are for sale: the Dodge is owned from the start.
void MenuManager::buyCar() {
    if (CarSelected < 1 || CarSelected >= keys::carCount) return;
    // With false, too few coins open the coin page without the "Low Balance!" message.
    const std::optional<int> price = affordablePrice(PurchasePrice, false);
    if (!price) return;
    // Must be exactly 1, the value the set-up compares with; the refresh below then hides the buy
    // button and unlocks play.
    engine().store().setInt(keys::carKey(CarSelected, keys::CarKey::Purchased), 1);
    charge(*price);
    CarProfileSetup(CarSelected);
}

// --- power-vehicle showcase -------------------------------------------------------------

void MenuManager::PowerButton() {
    // The selected car may have locked this button, yet here it is the only control in this class
    // that leads back out of the showcase.
    refs::setInteractable(playButton, true);
    showPlayButtonAs(kBackLook);
    powershowcase = true;
    setAll(powershow, true, true);
    setAll(normalshow, false, true);
    refs::setActive(refs::at(cars, CarSelected), false);
    // The showcase reopens on the vehicle shown last, as CarSelectedpower is not reset on leaving.
    refs::setActive(refs::at(carsPower, CarSelectedpower), true);
    CarPowerProfileSetup(CarSelectedpower);
}

// The showcase's counterpart of CarProfileSetup(). It leaves the play button alone, which serves
// as the way back here and must stay usable for vehicles not owned.
void MenuManager::CarPowerProfileSetup(int cpc) {
    if (isPowerVehicle(cpc)) {
        ProfileStore& store = engine().store();
        refs::setValue(timePowerSlider, store.getFloat(keys::powerDurationKey(cpc)));
        refs::setText(PowerCarName, kPowerNames[static_cast<std::size_t>(cpc)]);
        // The monster truck is owned from the first visit.
        const bool owned = cpc == 0 || store.getInt(keys::powerOwnedKey(cpc)) == 1;
        // Vehicle 0 always counts as owned, so the first entry of PowerCarPrice is never shown.
        refs::setActive(purchaseButton, !owned);
        if (!owned)
            refs::setText(PurchasePrice,
                          menu::decimal(PowerCarPrice[static_cast<std::size_t>(cpc)]));
        refs::setInteractable(purchaseDUExtra, owned);
    }
    CheckPowerPurchaseButton();
    coinsCHeck();
}

void MenuManager::CheckPowerPurchaseButton() {
    const float level = refs::valueOf(timePowerSlider);
    // Unlike the car stats, the duration has a fixed maximum, compared as text: 0.96 already reads
    // "1.0" and hides the button, while 0.9 keeps it and looks up step 10.
    if (menu::oneDecimal(level) == "1.0") {
        refs::setActive(purchasePowerButton, false);
        return;
    }
    refs::setActive(purchasePowerButton, true);
    pAmount = level * 10.0f;
    FixPurchaseAmount(purchaseAmountpower, pAmount + 1.0f);
}

void MenuManager::showOnlyPower(int vehicle) {
    for (int i = 0; i < keys::powerVehicleCount; ++i)
        refs::setActive(carsPower[static_cast<std::size_t>(i)], i == vehicle);
}

void MenuManager::nextCarpower() {
    // Four vehicles: 2 leads to 3, and 3 back to 0.
    m = m > keys::powerVehicleCount - 2 ? 0 : m + 1;
    CarSelectedpower = m;
    showOnlyPower(m);
    CarPowerProfileSetup(CarSelectedpower);
}

void MenuManager::previousCarpower() {
    // From 0 the step goes to 3.
    m = m - 1 < 0 ? keys::powerVehicleCount - 1 : m - 1;
    CarSelectedpower = m;
    showOnlyPower(m);
    CarPowerProfileSetup(CarSelectedpower);
}

// The price is read from the label the check wrote; the scene binds both to one label.
void MenuManager::PurchaseButtonDuration() {
    if (!isPowerVehicle(CarSelectedpower)) return;
    const std::string_view key = keys::powerDurationKey(CarSelectedpower);
    const std::optional<int> price = affordablePrice(purchaseDurationAmount, true);
    if (!price) return;
    charge(*price);
    ProfileStore& store = engine().store();
    // The last step takes 0.9 to 1.0, after which the set-up below hides the upgrade button.
    store.setFloat(key, store.getFloat(key) + kUpgradeStep);
    CarPowerProfileSetup(CarSelectedpower);
}

// Only vehicles 1..3 are for sale: the monster truck is owned from the start.
void MenuManager::buyPowerVehicle() {
    if (CarSelectedpower < 1 || CarSelectedpower >= keys::powerVehicleCount) return;
    const std::optional<int> price = affordablePrice(PurchasePrice, false);
    if (!price) return;
    // Stored before the refresh, which reads ownership again to hide the buy button and unlock the
    // duration upgrade.
    engine().store().setInt(keys::powerOwnedKey(CarSelectedpower), 1);
    charge(*price);
    CarPowerProfileSetup(CarSelectedpower);
}

// --- wheel button -----------------------------------------------------------------------

void MenuManager::SpinnerButton() {
    // Unlocked even for a car not owned, because the button now has to close the wheel.
    // powershowcase is left as it is, so opening the wheel from the showcase makes the next press
    // close both.
    refs::setInteractable(playButton, true);
    refs::setActive(spinnerObject, true);
    spinnerstatus = true;
    showPlayButtonAs(kBackLook);
}

void MenuManager::SpinMoveMent() {
    // Looks only at the spinCount copy, so code that changes the number of spins must update that
    // field and call this again.
    if (SpinAinm) SpinAinm->setBool("spin", spinCount > 0);
}

}  // namespace varno
