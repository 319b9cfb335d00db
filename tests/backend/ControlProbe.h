#pragma once
// A behaviour whose operations count how often controls call them; its operation names are
// those the keyboard looks for (LeftPress, TaptoStart, Pause, ...).
#include "platform/Component.h"

namespace varno::test {

class ControlProbe : public Behaviour {
    VARNO_CLASS(ControlProbe)
public:
    int downs = 0, ups = 0, clicks = 0;
    int leftDowns = 0, leftUps = 0, rightDowns = 0, starts = 0, pauses = 0, backs = 0;

    void Down() { ++downs; }
    void Up() { ++ups; }
    void Click() { ++clicks; }
    void LeftPress() { ++leftDowns; }
    void NoLeftPress() { ++leftUps; }
    void RightPress() { ++rightDowns; }
    void TaptoStart() { ++starts; }
    void Pause() { ++pauses; }
    void BackButton() { ++backs; }
};

}  // namespace varno::test
