#pragma once
// Rolls a tyre about its axle (x) by twice the world speed in degrees per frame: the step is not
// scaled by the frame time, so the wheel follows the world speed and the frame rate.
#include "platform/Component.h"

namespace varno {

class cartire : public Behaviour {
    VARNO_CLASS(cartire)
public:
    void update() override;
};

}  // namespace varno
