/*
 * Glides an object sideways towards a target x that is drawn at random whenever a timer passes 4
 * seconds.
 */
#include "world/LiveCircle.h"

#include "platform/Engine.h"

namespace varno {

void LiveCircle::reflect(ClassBuilder<LiveCircle>& c) {
    VARNO_FIELDS(c, m, currPos, liveCAm, vel, smoothtime);
}
VARNO_REGISTER(LiveCircle)

float liveCircleTarget(int r) {
    switch (r) {
        case 1: return 2.7f;
        case 2: return 1.4f;
        case 3: return -1.4f;
        case 4: return -2.7f;
        default: return 0.0f;
    }
}

// Only the timer restarts, so until the first draw the circle heads for the target kept in
// currPos.
void LiveCircle::onEnable() { m = 0.0f; }

void LiveCircle::update() {
    const float dt = engine().time().deltaTime;
    m += dt;
    if (m > 4.0f) {
        m = 0.0f;
        currPos = liveCircleTarget(engine().random().range(0, 5));
    }
    const float x = smoothDamp(gameObject().position().x, currPos, vel, smoothtime, dt);
    gameObject().setPosition(Vec3(x, 0.01f, -5.0f));
}

}  // namespace varno
