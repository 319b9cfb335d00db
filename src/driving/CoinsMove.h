#pragma once
// Scrolls a row of coins (its children) at the world speed; once the row is 10 units behind the
// car or beyond 150 ahead it switches every coin back on and itself off, which hands the row back
// to the generator's pool. Also moves and recycles single pickups.
#include "platform/Component.h"

namespace varno {

class CoinsMove : public Behaviour {
    VARNO_CLASS(CoinsMove)
public:
    void update() override;

    void Destroy();
};

}  // namespace varno
