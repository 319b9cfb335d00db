#pragma once
// A behaviour whose operations count how often controls call them.
#include "platform/Component.h"

namespace varno::test {

class ControlProbe : public Behaviour {
    VARNO_CLASS(ControlProbe)
public:
    int downs = 0, ups = 0, clicks = 0;

    void Down() { ++downs; }
    void Up() { ++ups; }
    void Click() { ++clicks; }
};

}  // namespace varno::test
