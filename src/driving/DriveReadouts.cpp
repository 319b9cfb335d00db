/*
 * Refreshes both readouts every frame from the car, comparing its distance with a best read once
 * at start, so a later save cannot change the verdict.
 */
#include "driving/DriveReadouts.h"

#include <cmath>

#include "driving/CarMovement.h"
#include "driving/NumberText.h"
#include "platform/Engine.h"
#include "profile/ProfileKeys.h"

namespace varno {

void DriveReadouts::reflect(ClassBuilder<DriveReadouts>& c) {
    VARNO_FIELDS(c, car, speedText, newBest);
}
VARNO_REGISTER(DriveReadouts)

long DriveReadouts::kilometresPerHour(float worldSpeed) {
    // The sign is dropped and halves round away from zero: -2.5 gives 22.5, shown as 23.
    return std::lround(std::fabs(worldSpeed) * 9.0f);
}

void DriveReadouts::start() {
    bestAtStart_ = engine().store().getInt(keys::Best);
}

void DriveReadouts::update() {
    if (!car) return;
    setNumberText(speedText, kilometresPerHour(car->currentSpeed), " km/h");
    if (!newBest) return;
    const bool beaten =
        car->Restart && car->Restart->activeSelf() && car->missionDistance > bestAtStart_;
    // Switches the object only on a change.
    if (newBest->activeSelf() != beaten) newBest->setActive(beaten);
}

}  // namespace varno
