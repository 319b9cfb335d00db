#pragma once
// What a model's animation controller does to it on screen: an extra transform in the space of
// the object that carries the controller. The game says what its states mean; the renderer asks.
#include "platform/Math.h"

namespace varno {
class Animator;
}

namespace varno::render {

class ModelPose {
public:
    virtual ~ModelPose() = default;
    // Once per rendered frame: the real clock (Animator::playedAt runs on it), the game clock and
    // the frame's game time; a new scene load count forgets what was kept of the last scene.
    virtual void beginFrame(double realtime, double gameTime, float dt, int sceneLoads) = 0;
    // The transform to apply in the animated object's own space.
    virtual glm::mat4 local(const Animator& animator) = 0;
};

// Poses nothing: for art with no animated models.
class StillPose final : public ModelPose {
public:
    void beginFrame(double, double, float, int) override {}
    glm::mat4 local(const Animator&) override { return glm::mat4(1.0f); }
};

}  // namespace varno::render
