/*
 * Runs one broadcast from activation to switch-off. Enabling shows the plate and starts the
 * animation; update() then waits for the time limit or the end of the drive and starts a sequence
 * that ends in Destroy().
 */
#include "world/LiveTelecastHelicopter.h"

#include "driving/CarMovement.h"
#include "platform/Engine.h"

namespace varno {

void LiveTelecastHelicopter::reflect(ClassBuilder<LiveTelecastHelicopter>& c) {
    VARNO_FIELDS(c, goforlive, m, car, newsUI, livePlate, heliANim);
    VARNO_OPS(c, Destroy);
}
VARNO_REGISTER(LiveTelecastHelicopter)

void LiveTelecastHelicopter::onEnable() {
    if (livePlate) livePlate->setActive(true);
    goforlive = true;
    if (heliANim) {
        heliANim->play("helicome");
        heliANim->setBool("helicopter", true);
    }
    m = 0.0f;
}

void LiveTelecastHelicopter::update() {
    if (!goforlive) return;
    m += engine().time().deltaTime;
    if (m > 15.0f) {
        // Without this the test would hold again in the next frame, while the sequence is still
        // waiting.
        m = 0.0f;
        startSequence("count", count());
    }
    if (car && !car->startRun) {
        goforlive = false;
        startSequence("count", count());
    }
}

Sequence LiveTelecastHelicopter::count() {
    if (heliANim) heliANim->setBool("helicopter", false);
    if (livePlate) livePlate->setActive(false);
    co_await waitRealSeconds(2.0f);
    Destroy();
}

void LiveTelecastHelicopter::Destroy() {
    if (car) {
        // With missionkill at 7 the threshold rises by 12, for example from 20 to 32.
        car->liveTelecast += car->missionkill + 5;
        car->liveOn = false;
    }
    if (newsUI) newsUI->setActive(false);
    gameObject().setActive(false);
}

}  // namespace varno
