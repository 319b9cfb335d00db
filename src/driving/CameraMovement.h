#pragma once
// The follow camera (tag "MainCamera"). It stays on the road's centre line at height 3.3 and
// pulls back as the car nears its target speed; during a turbo it wanders in a random shake for
// as long as the turbo lasts. Depths are world z; the car sits at z = -5.
#include "platform/Component.h"

namespace varno {

class CarMovement;

class CameraMovement : public Behaviour {
    VARNO_CLASS(CameraMovement)
public:
    float posZ = -7.15f;          // resting depth
    float tempPosz = 0.0f;        // depth offset from the speed ratio, recomputed each frame
    float shakeAmount = 0.0f;     // scene: radius of the turbo shake
    float decreaseFactor = 0.0f;  // scene: shake budget drained per second
    CarMovement* car = nullptr;   // scene
    float shake = 12.0f;          // shake budget, kept from one turbo to the next

    void update() override;

private:
    void turboShake(float dt);
    void follow();
};

}  // namespace varno
