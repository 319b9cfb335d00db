#pragma once
// Pulls a coin toward the car while the car's magnet is on and the coin is within 7 units ahead
// of it (z <= 2).
#include "platform/Component.h"
#include "platform/Math.h"

namespace varno {

class CarMovement;

class MagnetCoins : public Behaviour {
    VARNO_CLASS(MagnetCoins)
public:
    CarMovement* car = nullptr;  // found by the tag "mycar"
    Vec3 pos{0.0f};              // the point the coin is pulled toward

    void start() override;
    void update() override;
};

}  // namespace varno
