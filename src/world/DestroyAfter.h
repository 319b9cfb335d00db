#pragma once
// Switches its object off `time` seconds of game time after each activation, which hands a pooled
// effect back to its pool (a pool treats inactive copies as free).
#include "platform/Component.h"

namespace varno {

class DestroyAfter : public Behaviour {
    VARNO_CLASS(DestroyAfter)
public:
    float time = 0.0f;  // scene: seconds of game time

    void onEnable() override;
    void Destroy();
};

}  // namespace varno
