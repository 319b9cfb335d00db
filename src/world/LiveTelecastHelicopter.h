#pragma once
// The news helicopter of the live broadcast: while it is on, a marker circle wanders over the
// lanes at the player's depth; after 15 s, or when the drive stops, it leaves and, 2 s of real
// time later, the broadcast ends and the car's next threshold is set.
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace varno {

class CarMovement;

class LiveTelecastHelicopter : public Behaviour {
    VARNO_CLASS(LiveTelecastHelicopter)
public:
    bool goforlive = false;
    float m = 0.0f;  // seconds of frame time in the current 15 s period
    CarMovement* car = nullptr;
    GameObject* newsUI = nullptr;
    GameObject* livePlate = nullptr;
    Animator* heliANim = nullptr;

    void onEnable() override;
    void update() override;

    void Destroy();

private:
    Sequence count();
};

}  // namespace varno
