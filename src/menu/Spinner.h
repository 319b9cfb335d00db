#pragma once
// The prize wheel: one spin turns the wheel's object about its own z axis, slowing by 60 degrees
// per second per second in the physics step; the angle it stops at picks the prize sector.
#include <array>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Widgets.h"

namespace varno {

class DataManager;
class MenuManager;
class ShopingCArt;

class Spinner : public Behaviour {
    VARNO_CLASS(Spinner)
public:
    static constexpr int kMinStartSpeed = 450;  // degrees per second, a random int in [450, 550)
    static constexpr int kMaxStartSpeed = 550;
    static constexpr float kDeceleration = 60.0f;  // degrees per second per second
    static constexpr int kPackDiamonds = 2;
    static constexpr int kPackSpins = 3;
    static constexpr Vec3 kEffectPosition{0.229f, 1.337f, -9.07f};

    bool spinStart = false;  // the wheel is turning
    float rotationZ = 0.0f;  // final angle in degrees, 0..360
    float value = 0.0f;      // angular speed, degrees per second
    Button* spinbutton = nullptr;
    Label* remaining = nullptr;  // spins available
    DataManager* data = nullptr;
    Button* PLayButton = nullptr;            // locked while the wheel turns
    std::array<Label*, 2> coinsDiamond{};    // 0 coins, 1 diamonds
    std::array<GameObject*, 7> particles{};  // prize effect templates of sectors 1..7
    MenuManager* menu = nullptr;
    ShopingCArt* shop = nullptr;

    // Each opening of the wheel panel shows the balances on its own labels.
    void onEnable() override;
    void start() override;
    void fixedUpdate() override;

    void Spin();
    void checkWinner();
    void PurchaseSpin();

private:
    void givePrize(int sector);
    void winPetrol();
    void winSpin();
    void showSpins(int spins);
    void showBalances();
};

}  // namespace varno
