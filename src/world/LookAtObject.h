#pragma once
// Keeps its object's forward axis pointed at a target, world up as up.
#include "platform/Component.h"

namespace varno {

class LookAtObject : public Behaviour {
    VARNO_CLASS(LookAtObject)
public:
    GameObject* obj = nullptr;  // scene: the target

    void update() override;
};

}  // namespace varno
