#pragma once
// The menu's two real-time resources: the petrol tank, which refills by 0.2 every 180 s up to
// full, and the free wheel spin, granted once every 4 hours. Both count in epoch seconds (whole
// seconds since 2016-06-28 00:00:00 UTC) stored in the Profile, so they run on while the game is
// closed. The timer fields are copies of the Profile keys, reloaded by the reset operations.
#include <cstdint>

#include "platform/Component.h"
#include "platform/Widgets.h"

namespace varno {

class DataManager : public Behaviour {
    VARNO_CLASS(DataManager)
public:
    static constexpr int kRefillSeconds = 180;  // one 0.2 step of petrol
    static constexpr int kSpinSeconds = 14400;  // one free spin
    static constexpr float kPetrolStep = 0.2f;

    Label* petrolTimeText = nullptr;  // petrol countdown, or "FULL"
    Label* spinTimeText = nullptr;    // free-spin countdown, or "WIN"
    int epochStart = 0;               // the origin of epoch seconds, in Unix seconds
    int cur_time = 0;                 // the latest now, in epoch seconds
    int finalTime = 0;                // free-spin time, copy of "SpinTime"
    int finalTimepetrol = 0;          // refill time, copy of "PetrolTime"
    int SPinTImeStop = 0;             // 1 = spin countdown idle, copy of "Spinstatus"
    Slider* PetrolSlider = nullptr;   // petrol gauge, 0..1
    int petrolTimeStop = 0;           // 1 = petrol countdown stopped, copy of "Petrolstatus"

    void start() override;
    void update() override;

    void resetTime();
    void resetTimePetrol();
    void checkingPetrol();
    void PetrolInc();
    void petrolSetfromPurchase();

private:
    void stepSpinTimer();
    void stepPetrolTimer();
    void setNow();
    void raisePetrol(float level);
    void announceSpins();
};

}  // namespace varno
