#include "app/LanePilot.h"

#include <cmath>

#include "app/RoadAhead.h"
#include "platform/GameObject.h"
#include "platform/Widgets.h"

namespace varno {
namespace {

// A release after this much slide carries the car on to the next lane; from an outer lane the
// slide must pass 0.1 before a release counts.
constexpr float kSlideBeforeLetGo = 0.2f;
// Let go anyway after this long: the car may not be moving at all (a paused game).
constexpr int kMaxHoldFrames = 8;
// Within this of a lane's centre the car has arrived and the road is read again.
constexpr float kSettled = 0.15f;

}  // namespace

void LanePilot::step(const PilotScene& scene) {
    const GameObject* car = scene.car();
    if (!car) return;
    const Vec3 p = car->position();
    if (held_) {
        holdOrLetGo(p.x);
        return;
    }
    const int lane = nearestLane(p.x);
    if (std::abs(p.x - laneX(lane)) > kSettled) return;
    // The speed effect shows while the car destroys what it meets.
    const bool powered = scene.visible(Seen::SpeedEffect);
    const int target = chooseLane(readRoad(scene.road(), p.z, powered), lane);
    if (target == lane) return;
    if (Button* control = scene.steering(target < lane ? 0 : 1)) press(*control, p.x);
}

void LanePilot::press(Button& control, float carX) {
    control.pointerDown();
    held_ = &control;
    heldFrom_ = carX;
    heldFrames_ = 0;
    ++laneChanges_;
}

void LanePilot::holdOrLetGo(float carX) {
    ++heldFrames_;
    if (std::abs(carX - heldFrom_) < kSlideBeforeLetGo && heldFrames_ < kMaxHoldFrames) return;
    release();
}

// A control hidden while held (the jet hides both) hears the finger lift but is not clicked.
void LanePilot::release() {
    Button* control = held_;
    if (!control) return;
    held_ = nullptr;
    const bool shown = control->gameObject().activeInHierarchy();
    control->pointerUp();
    if (shown) control->click();
}

}  // namespace varno
