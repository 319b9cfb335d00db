#pragma once
// A model on display that the player turns by dragging a finger; it spins slowly by itself
// whenever the first touch is not moving.
#include "platform/Component.h"

namespace varno {

class RotateInPosition : public Behaviour {
    VARNO_CLASS(RotateInPosition)
public:
    void update() override;
};

}  // namespace varno
