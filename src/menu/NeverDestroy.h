#pragma once
// Marks its object, with its children, to survive scene loads.
#include "platform/Component.h"

namespace varno {

class NeverDestroy : public Behaviour {
    VARNO_CLASS(NeverDestroy)
public:
    void awake() override;
};

}  // namespace varno
