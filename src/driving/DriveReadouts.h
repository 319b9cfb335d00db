#pragma once
// What the HUD and the results say beyond the drive's own labels: the car's speed in km/h, and
// "new best" on the results when the drive went further than the best stored when it started.
// Reads the car and the Profile, writes neither.
#include "platform/Component.h"
#include "platform/Widgets.h"

namespace varno {

class CarMovement;

class DriveReadouts : public Behaviour {
    VARNO_CLASS(DriveReadouts)
public:
    CarMovement* car = nullptr;
    Label* speedText = nullptr;
    GameObject* newBest = nullptr;  // on the results panel; shown only when the best was beaten

    void start() override;
    void update() override;

    // The speed a car's world speed shows as, in km/h (its distance counts 9 km an hour per
    // world unit a second).
    static long kilometresPerHour(float worldSpeed);

private:
    int bestAtStart_ = 0;
};

}  // namespace varno
