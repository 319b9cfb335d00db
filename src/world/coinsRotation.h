#pragma once
// Spins a coin about its vertical axis, each coin from its own scattered starting angle.
#include "platform/Component.h"

namespace varno {

class coinsRotation : public Behaviour {
    VARNO_CLASS(coinsRotation)
public:
    void start() override;
    void update() override;
};

}  // namespace varno
