/*
 * Spends a stored spin, turns the wheel until its speed runs out, then pays the prize for the
 * angle it rests at. Spin sets the speed and spinStart, fixedUpdate carries the turn through the
 * physics steps, and the last of these calls checkWinner, which writes the prize to the store and
 * unlocks the buttons. The store holds the real counts, so the labels and the menu's spinCount
 * have to be refreshed after a change.
 */
#include "menu/Spinner.h"

#include "menu/DataManager.h"
#include "menu/MenuManager.h"
#include "menu/MenuText.h"
#include "platform/SceneRefs.h"
#include "menu/Saturated.h"
#include "menu/ShopingCArt.h"
#include "menu/WheelSectors.h"
#include "platform/Engine.h"
#include "profile/ProfileKeys.h"

namespace varno {

void Spinner::reflect(ClassBuilder<Spinner>& c) {
    VARNO_FIELDS(c, spinStart, rotationZ, value, spinbutton, remaining, data, PLayButton,
                 coinsDiamond, particles, menu, shop);
    VARNO_OPS(c, Spin, checkWinner, PurchaseSpin);
}
VARNO_REGISTER(Spinner)

void Spinner::onEnable() {
    showBalances();
}

// onEnable shows coins and diamonds but not the spins, so their first count is written here; later
// ones come from Spin and showSpins.
void Spinner::start() {
    refs::setText(remaining, menu::decimal(engine().store().getInt(keys::spin)));
}

void Spinner::showSpins(int spins) {
    refs::setText(remaining, menu::decimal(spins));
    if (!menu) return;
    menu->spinCount = spins;
    menu->SpinMoveMent();
}

void Spinner::Spin() {
    ProfileStore& store = engine().store();
    if (store.getInt(keys::spin) <= 0) {
        if (shop) shop->ShowMsg("No more Spin are left.");
        return;
    }
    // The spin is paid for when the wheel starts, the prize only when it stops. The test above
    // leaves at least 1, so this cannot go below zero.
    store.setInt(keys::spin, store.getInt(keys::spin) - 1);
    if (menu) {
        menu->spinCount = store.getInt(keys::spin);
        menu->SpinMoveMent();
    }
    // At 450 the wheel runs for about 450 / 60 = 7.5 seconds and 450 x 450 / 120 = 1687 degrees, a
    // little under five turns.
    value = static_cast<float>(engine().random().range(kMinStartSpeed, kMaxStartSpeed));
    spinStart = true;
    // Spin does not look at spinStart itself; this lock keeps a press from spending another spin
    // during a turn.
    refs::setInteractable(spinbutton, false);
    refs::setText(remaining, menu::decimal(store.getInt(keys::spin)));
    refs::setInteractable(PLayButton, false);
}

// The wheel keeps the angle it stopped at: the next spin starts from there.
void Spinner::fixedUpdate() {
    if (!spinStart) return;
    const float dt = engine().time().deltaTime;
    gameObject().rotate(Vec3(0.0f, 0.0f, value * dt));
    value -= kDeceleration * dt;
    if (value >= 0.0f) return;
    spinStart = false;
    rotationZ = gameObject().eulerAngles().z;
    checkWinner();
}

void Spinner::checkWinner() {
    ProfileStore& store = engine().store();
    const int sector = menu::wheelSector(rotationZ);
    givePrize(sector);
    // Sectors count from 1 and the templates from 0, so sector 7 uses entry 6. Sector 8 asks for 7
    // and kNoSector for -1, both outside the array.
    if (GameObject* effect = refs::at(particles, sector - 1)) {
        GameObject& copy = engine().instantiate(*effect);
        copy.setPosition(kEffectPosition);
        copy.setRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    refs::setInteractable(PLayButton, true);
    // Only an idle free-spin timer starts counting; a countdown in progress is left alone.
    if (store.getInt(keys::Spinstatus) == 1) {
        store.setInt(keys::SpinTime,
                     menu::addSaturated(engine().clock().nowSeconds(), DataManager::kSpinSeconds));
        store.setInt(keys::Spinstatus, 0);
        if (data) data->resetTime();
    }
    refs::setInteractable(spinbutton, true);
    // Coin and diamond prizes only change the store, so the labels are refreshed here, after
    // givePrize.
    showBalances();
}

// The wheel panel's labels and the menu's top bar alike.
void Spinner::showBalances() {
    refs::setText(coinsDiamond[0], menu::decimal(engine().store().getInt(keys::coins)));
    refs::setText(coinsDiamond[1], menu::decimal(engine().store().getInt(keys::diamond)));
    if (menu) menu->showBalances();
}

void Spinner::givePrize(int sector) {
    ProfileStore& store = engine().store();
    const auto addCoins = [&store](int amount) {
        store.setInt(keys::coins, menu::addSaturated(store.getInt(keys::coins), amount));
    };
    switch (sector) {
        case 1:
            addCoins(200);
            break;
        case 2:
            winPetrol();
            break;
        case 3:
            addCoins(400);
            break;
        case 4:
            winSpin();
            break;
        case 5:
            addCoins(1000);
            break;
        case 6:
            store.setInt(keys::diamond, menu::addSaturated(store.getInt(keys::diamond), 1));
            break;
        case 7:
            addCoins(2000);
            break;
        default:
            break;  // sector 8 and the sliver before sector 7 win nothing
    }
}

// The prize does not move the refill time; only a tank of exactly 1.0 stops the timer.
void Spinner::winPetrol() {
    ProfileStore& store = engine().store();
    const float petrol = store.getFloat(keys::petrol);
    // The sum is not capped. A tank at 0.6 gains 0.4 and lands on 1.0, which leads to the call
    // below; one at 0.9 gains 0.2, ends near 1.1 and skips it.
    store.setFloat(keys::petrol, petrol + (petrol <= 0.6f ? 0.4f : 0.2f));
    if (store.getFloat(keys::petrol) == 1.0f && data) data->petrolSetfromPurchase();
}

void Spinner::winSpin() {
    ProfileStore& store = engine().store();
    store.setInt(keys::spin, menu::addSaturated(store.getInt(keys::spin), 1));
    // Spin has already shown the count less the spin it took: from 3 it showed 2, and this win
    // brings the label and the menu back to 3.
    showSpins(store.getInt(keys::spin));
}

void Spinner::PurchaseSpin() {
    ProfileStore& store = engine().store();
    // Exactly 2 diamonds are enough and leave 0. With fewer nothing is written, and the shop opens
    // at its diamond page with the message.
    if (store.getInt(keys::diamond) < kPackDiamonds) {
        if (shop) {
            shop->ShowMsg("Not Enough Diamond!");
            shop->DaimondButton();
        }
        return;
    }
    store.setInt(keys::diamond, store.getInt(keys::diamond) - kPackDiamonds);
    store.setInt(keys::spin, menu::addSaturated(store.getInt(keys::spin), kPackSpins));
    showSpins(store.getInt(keys::spin));
    showBalances();
}

}  // namespace varno
