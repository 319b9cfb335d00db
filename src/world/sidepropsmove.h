#pragma once
// Scrolls its scene object along its own z axis at the world speed. The world speed is shared by
// every moving object of the road: world units per second, negative while the player's car
// drives forward, written once per frame by the car and kept across scene loads.
#include "platform/Component.h"

namespace varno {

class sidepropsmove : public Behaviour {
    VARNO_CLASS(sidepropsmove)
public:
    static float speed;

    void update() override;
};

}  // namespace varno
