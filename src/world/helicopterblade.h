#pragma once
// Spins a rotor about its vertical axis at 2000 degrees per second.
#include "platform/Component.h"

namespace varno {

class helicopterblade : public Behaviour {
    VARNO_CLASS(helicopterblade)
public:
    void update() override;
};

}  // namespace varno
