#pragma once
// The checkpoint gate. It stands 995 - dist units ahead, so it reaches the car's depth (-5) when
// the car's dist reaches 1000, the moment the checkpoint is counted; the reset of dist then
// throws it far behind and the next frame puts it 995 ahead for the next section.
#include "platform/Component.h"

namespace varno {

class CarMovement;

class CheckPointScript : public Behaviour {
    VARNO_CLASS(CheckPointScript)
public:
    CarMovement* car = nullptr;  // found by the tag "mycar"

    void start() override;
    void update() override;
};

}  // namespace varno
