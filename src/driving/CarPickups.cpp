// The car's pickups (coins, energy and the four power pickups), the energy indicator and the
// purchase panel shown before the start.
#include "driving/CarMovement.h"
#include "driving/NumberText.h"
#include "driving/PowerVehicles.h"
#include "platform/SceneRefs.h"
#include "missions/CoinsMission.h"
#include "platform/Engine.h"
#include "profile/ProfileKeys.h"
#include "services/AdsManager.h"
#include "platform/Pool.h"

namespace varno {
namespace {

constexpr int kTurboEnergy = 3;  // the energy pickup that starts the turbo
constexpr float kPowerSpeedBonus = 5.0f;
constexpr int kBoostPrice = 200;
constexpr int kDoublePrice = 1;  // diamonds
constexpr int kVideoBoostReward = 1;

enum FirstBuySlot { kVideoBoost = 0, kPowerSlot = 1, kBoostSlot = 2, kDoubleSlot = 3 };

// A burst from the pool where the pickup was; the pickup counts even when every copy is busy.
void burstAt(const std::vector<GameObject*>& pool, const GameObject& pickup) {
    if (GameObject* burst = firstFree(pool)) {
        burst->setPosition(pickup.position());
        burst->setActive(true);
    }
}

void lockButton(Button* button) {
    if (button) button->interactable = false;
}

bool rewardedVideoReady() {
    AdsManager* ads = AdsManager::Instance();
    return ads && ads->IsRewardedAdLoaded();
}

}  // namespace

// --- trigger contact ------------------------------------------------------------------------

void CarMovement::onTriggerEnter(BoxCollider& other) {
    GameObject& pickup = other.gameObject();
    const std::string& tag = pickup.tag;
    if (tag == "coin") {
        burstAt(coinEffectList, pickup);
        pickup.setActive(false);
        coinCount += 1;
        SetCoinText();
    }
    if (tag == "Energy") {
        burstAt(energyEffectList, pickup);
        pickup.setActive(false);
        EnergyCount += 1;
        EnergyImage(EnergyCount);
        if (EnergyCount == kTurboEnergy) {
            turboOn = true;
            turboOnCounter = 0.0f;
            for (GameObject* effect : turboeffect)
                refs::setActive(effect, true);
        }
    }
    if (tag == "JetPower") {
        takePowerVehicle(power::kJet, pickup);
        // The jet flies in the centre lane and cannot steer.
        for (GameObject* control : leftrightbutton)
            refs::setActive(control, false);
        curpos = 0.0f;
        click = true;
        refs::setActive(turboeffect[0], true);
        missionjeton = true;
    }
    if (tag == "BikePower") {
        takePowerVehicle(2, pickup);
        refs::setActive(turboeffect[0], true);
        missionbikeon = true;
    }
    if (tag == "TankPower") {
        takePowerVehicle(1, pickup);
        refs::setActive(turboeffect[0], true);
        missiontankon = true;
    }
    if (tag == "MonsterPower") {
        takePowerVehicle(0, pickup);
        refs::setActive(turboeffect[0], true);
        missionmonsteron = true;
    }
}

void CarMovement::takePowerVehicle(int index, GameObject& pickup) {
    const float upgrade = engine().store().getFloat(keys::powerDurationKey(index));
    powerTimeLimit = power::durationSeconds(upgrade);
    pickup.setActive(false);
    powerCarOn = true;
    powerCarIndex = index;
    refs::setActive(selectedCar(), false);
    refs::setActive(refs::at(powerCar, index), true);
    powerOnCounter = 0.0f;
    currentSpeed = finalSpeed - kPowerSpeedBonus;
    finalSpeed = finalSpeed - kPowerSpeedBonus;
}

// --- coins, energy, the tank's shot -----------------------------------------------------------

void CarMovement::SetCoinText() {
    setNumberText(coinText, coinCount);
    if (GameObject* tracker = missionObj[1]; tracker && tracker->activeInHierarchy())
        if (auto* mission = tracker->getComponent<CoinsMission>()) mission->CheckingMission();
}

void CarMovement::EnergyImage(int e) {
    if (energyinfo) {
        if (e == 3)
            energyinfo->setText("DESTROY ALL");
        else if (e == 2)
            energyinfo->setText("1 MORE");
        else if (e == 1)
            energyinfo->setText("2 MORE");
    }
    if (e == 3 && audio) audio->playOneShot(turboClip);
    if (infoAnim) infoAnim->play("more2anim");
    // Energy taken during a turbo counts past 3: the indicator stays full (its last sprite)
    // until the turbo ends and the count returns to 0.
    if (!energyImage || e < 0 || energySprite.empty()) return;
    const std::size_t last = energySprite.size() - 1;
    const std::size_t shown =
        static_cast<std::size_t>(e) < last ? static_cast<std::size_t>(e) : last;
    energyImage->sprite = energySprite[shown];
}

void CarMovement::tankexp() {
    refs::setActive(explosionTank, true);
}

// --- the purchase panel before the start ------------------------------------------------------

void CarMovement::SetPOwerCarfirstBuy() {
    PowerCArFirstChoose(power::vehicleForLevel(engine().store().getInt(keys::Level)));
}

void CarMovement::PowerCArFirstChoose(int p) {
    if (powerCarfirst && p >= 0 && p < static_cast<int>(powerCarfirstSprite.size()))
        powerCarfirst->sprite = powerCarfirstSprite[static_cast<std::size_t>(p)];
    powercarfirstintvalue = p;
}

// The options only compare the balance: what they give is the drive's, and nothing is charged.
void CarMovement::BuyPOwer() {
    const int index = powercarfirstintvalue;
    if (index < 0 || index >= static_cast<int>(power::kFirstBuyPrice.size())) return;
    if (engine().store().getInt(keys::coins) <
        power::kFirstBuyPrice[static_cast<std::size_t>(index)])
        return;
    powerboost = true;
    lockButton(firstbuybutton[kPowerSlot]);
}

void CarMovement::BuyBoost() {
    if (engine().store().getInt(keys::coins) < kBoostPrice) return;
    boost = true;
    lockButton(firstbuybutton[kBoostSlot]);
}

void CarMovement::BuyDouble() {
    if (engine().store().getInt(keys::diamond) < kDoublePrice) return;
    coindouble = true;
    lockButton(firstbuybutton[kDoubleSlot]);
}

// The button is spent once the video starts, whether or not it is watched to the end.
void CarMovement::BuyBoostAD() {
    if (!rewardedVideoReady()) {
        if (noadsav) noadsav->play("checkpointanim");
        return;
    }
    AdsManager::Instance()->ShowRewardedAd(kVideoBoostReward);
    lockButton(firstbuybutton[kVideoBoost]);
}

}  // namespace varno
