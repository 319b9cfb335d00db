#pragma once
// What animation states mean for 3D objects: the car body tilts while "leftlong" or "rightlong"
// is set, the helicopter flies in on "helicome" and hovers while "helicopter" is set. The result
// is an extra local transform for the object that carries the controller.
#include <unordered_map>

#include "platform/render/ModelPose.h"

namespace varno::render {

// Hovering runs on the game clock, so it stops while the game is paused.
class ModelMotion final : public ModelPose {
public:
    void beginFrame(double realtime, double gameTime, float dt, int sceneLoads) override;
    glm::mat4 local(const Animator& animator) override;

private:
    struct Tilt {
        float amount = 0.0f;  // -1 full left .. +1 full right
        long frame = -1;
    };
    std::unordered_map<const Animator*, Tilt> tilts_;
    double realtime_ = 0.0;
    double gameTime_ = 0.0;
    float dt_ = 0.0f;
    long frame_ = 0;
    int sceneLoads_ = -1;
};

}  // namespace varno::render
