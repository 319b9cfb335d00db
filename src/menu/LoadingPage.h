#pragma once
// A self-contained loading indicator: its ring fills from `amount` at 0.2 per second of game time
// (an empty ring fills in 5 s), shows the whole percent, and hides its object when full.
#include "platform/Component.h"
#include "platform/Widgets.h"

namespace varno {

class LoadingPage : public Behaviour {
    VARNO_CLASS(LoadingPage)
public:
    static constexpr float kFillPerSecond = 0.2f;

    Image* cir = nullptr;
    Label* perc = nullptr;
    float amount = 0.0f;  // scene: the fill at set-up

    void start() override;
    void update() override;

    void Destroy();
};

}  // namespace varno
