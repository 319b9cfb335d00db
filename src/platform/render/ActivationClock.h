#pragma once
// When each drawn object was switched on, as the renderer saw it: effects animate from that
// moment. An object missing from a frame (switched off, or gone) starts again when it returns.
#include <unordered_map>

namespace varno {
class GameObject;
}

namespace varno::render {

class ActivationClock {
public:
    // Once per rendered frame: the engine's frame serial and scene-load count. A new scene
    // forgets every object (their addresses may be reused).
    void beginFrame(long frame, int sceneLoads);
    // Seconds of game time since the object was first seen in an unbroken run of frames.
    float age(const GameObject* object, double now);

private:
    struct Seen {
        long lastFrame = 0;
        double since = 0.0;
    };
    std::unordered_map<const GameObject*, Seen> seen_;
    long frame_ = 0;
    long previousFrame_ = -1;
    int sceneLoads_ = -1;
};

}  // namespace varno::render
