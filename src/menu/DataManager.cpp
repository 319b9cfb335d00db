#include "menu/DataManager.h"

#include "menu/MenuManager.h"
#include "menu/MenuText.h"
#include "platform/SceneRefs.h"
#include "menu/Saturated.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "profile/ProfileKeys.h"

namespace varno {
namespace {

constexpr float kFull = 1.0f;
constexpr int kEpochStartUnix = static_cast<int>(kEpochUnixSeconds);

// The level at set-up for a remaining refill time of q whole 180-second units (q >= 0).
float levelAtSetUp(std::int64_t q) {
    switch (q) {
        case 0:
            return 0.8f;
        case 1:
            return 0.6f;
        case 2:
            return 0.4f;
        case 3:
            return 0.2f;
        default:
            return 0.0f;
    }
}

// The level at a 180-second mark q units before the refill time (q >= 1); negative for none.
float levelAtMark(std::int64_t q) {
    switch (q) {
        case 1:
            return 0.8f;
        case 2:
            return 0.6f;
        case 3:
            return 0.4f;
        case 4:
            return 0.2f;
        case 5:
            return 0.0f;
        default:
            return -1.0f;
    }
}

}  // namespace

void DataManager::reflect(ClassBuilder<DataManager>& c) {
    VARNO_FIELDS(c, petrolTimeText, spinTimeText, epochStart, cur_time, finalTime, finalTimepetrol,
                 SPinTImeStop, PetrolSlider, petrolTimeStop);
    VARNO_OPS(c, resetTime, resetTimePetrol, checkingPetrol, PetrolInc, petrolSetfromPurchase);
}
VARNO_REGISTER(DataManager)

void DataManager::start() {
    resetTime();
    resetTimePetrol();
    checkingPetrol();
}

void DataManager::update() {
    stepSpinTimer();
    stepPetrolTimer();
}

void DataManager::setNow() {
    epochStart = kEpochStartUnix;
    cur_time = engine().clock().nowSeconds();
}

void DataManager::resetTime() {
    setNow();
    finalTime = engine().store().getInt(keys::SpinTime);
    SPinTImeStop = engine().store().getInt(keys::Spinstatus);
}

void DataManager::resetTimePetrol() {
    ProfileStore& store = engine().store();
    setNow();
    finalTimepetrol = store.getInt(keys::PetrolTime);
    petrolTimeStop = store.getInt(keys::Petrolstatus);
    refs::setValue(PetrolSlider, store.getFloat(keys::petrol));
}

// A stopped timer counts nothing, so the level stored with it (a tank bought full, or above
// full from a prize) stands; a refilling one catches up on the time the menu was closed.
void DataManager::checkingPetrol() {
    ProfileStore& store = engine().store();
    const std::int64_t remaining = std::int64_t{finalTimepetrol} - cur_time;
    const std::int64_t q = remaining / kRefillSeconds;
    // More than one unit in the past: the level stored when the menu closed stands.
    if (petrolTimeStop == 0 && q >= 0) raisePetrol(levelAtSetUp(q));
    const float petrol = store.getFloat(keys::petrol);
    refs::setValue(PetrolSlider, petrol);
    if (petrol == kFull) petrolSetfromPurchase();
    if (petrolTimeStop != 0 && petrol >= kFull) refs::setText(petrolTimeText, "FULL");
}

void DataManager::PetrolInc() {
    ProfileStore& store = engine().store();
    refs::setValue(PetrolSlider, store.getFloat(keys::petrol));
    store.setInt(keys::PetrolTime,
                 menu::addSaturated(store.getInt(keys::PetrolTime), -kRefillSeconds));
    finalTimepetrol = store.getInt(keys::PetrolTime);
    petrolSetfromPurchase();
}

void DataManager::petrolSetfromPurchase() {
    ProfileStore& store = engine().store();
    if (store.getFloat(keys::petrol) != kFull) return;
    refs::setValue(PetrolSlider, kFull);
    refs::setText(petrolTimeText, "FULL");
    petrolTimeStop = 1;
    store.setInt(keys::Petrolstatus, 1);
}

void DataManager::stepSpinTimer() {
    if (SPinTImeStop != 0) return;
    ProfileStore& store = engine().store();
    setNow();
    const std::int64_t remaining = std::int64_t{finalTime} - cur_time;
    if (remaining <= 0) {
        store.setInt(keys::spin, menu::addSaturated(store.getInt(keys::spin), 1));
        refs::setText(spinTimeText, "WIN");
        SPinTImeStop = 1;
        store.setInt(keys::Spinstatus, 1);
        announceSpins();
        return;
    }
    refs::setText(spinTimeText, menu::spinCountdown(remaining));
}

// The wheel button animates while spins are available: a spin granted here shows at once.
void DataManager::announceSpins() {
    if (MenuManager* menu = engine().findObjectOfType<MenuManager>()) {
        menu->spinCount = engine().store().getInt(keys::spin);
        menu->SpinMoveMent();
    }
}

void DataManager::stepPetrolTimer() {
    if (petrolTimeStop != 0) return;
    ProfileStore& store = engine().store();
    setNow();
    const std::int64_t remaining = std::int64_t{finalTimepetrol} - cur_time;
    if (remaining <= 0) {
        raisePetrol(kFull);
        refs::setValue(PetrolSlider, store.getFloat(keys::petrol));
        refs::setText(petrolTimeText, "FULL");
        petrolTimeStop = 1;
        store.setInt(keys::Petrolstatus, 1);
        return;
    }
    refs::setText(petrolTimeText, menu::petrolCountdown(remaining));
    if (remaining % kRefillSeconds != 0) return;
    const float level = levelAtMark(remaining / kRefillSeconds);
    if (level >= 0.0f) raisePetrol(level);
    refs::setValue(PetrolSlider, store.getFloat(keys::petrol));
}

// A refill brings the tank up to its level and never takes away what a prize or a purchase put
// in above it; a damaged level (not a number) is replaced.
void DataManager::raisePetrol(float level) {
    ProfileStore& store = engine().store();
    if (!(store.getFloat(keys::petrol) >= level)) store.setFloat(keys::petrol, level);
}

}  // namespace varno
