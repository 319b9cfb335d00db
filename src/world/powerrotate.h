#pragma once
// Spins a pickup about its vertical axis.
#include "platform/Component.h"

namespace varno {

class powerrotate : public Behaviour {
    VARNO_CLASS(powerrotate)
public:
    float speed = 0.0f;  // scene: degrees per second

    void update() override;
};

}  // namespace varno
