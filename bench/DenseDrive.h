#pragma once
// A drive held at its densest for measuring: the gameplay scene with the autopilot at the wheel,
// every traffic copy of the pools on the road ahead and every police car behind (a freed copy is
// put back at once), the countdown topped up so that the drive never ends, and the turbo held on
// for its whole length or ended as soon as it starts.
#include <memory>
#include <random>
#include <vector>

#include "app/Autopilot.h"
#include "platform/Engine.h"

namespace varno {
class CarMovement;
class TrafficGenerator;
}  // namespace varno

namespace varno::bench {

class DenseDrive {
public:
    // `poolAmount` copies per traffic pool (set before the generator's set-up runs); the road is
    // filled and driven for `warmUpFrames` before the measuring starts. Freed copies come back on
    // a stretch of road `stretch` times the generator's own.
    DenseDrive(int poolAmount, bool turbo, int warmUpFrames, float stretch = 1.0f);

    // What is measured: the autopilot looks and presses, then one frame of 1/60 s.
    void frame();
    // Between measured frames: refills the road, tops up the countdown, holds the turbo.
    void keepDense();

    int vehiclesOnRoad() const;
    std::size_t sceneObjects() const { return engine_->objects().size(); }

private:
    void refill(const std::vector<GameObject*>& pool, float height);
    float farthest() const;  // where copies come back at the most

    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Autopilot> pilot_;
    CarMovement* car_ = nullptr;
    TrafficGenerator* traffic_ = nullptr;
    bool turbo_;
    float stretch_;
    std::minstd_rand places_;
};

}  // namespace varno::bench
